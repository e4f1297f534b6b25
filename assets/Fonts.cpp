/*
 * Hands the embedded font files to Qt, then maps the Windows font names onto their families.
 */
#include "assets/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace assets {

void registerFonts() {
    for (const char* file :
         {":/fonts/liberation2/LiberationSans-Regular.ttf", ":/fonts/liberation2/LiberationSans-Bold.ttf",
          ":/fonts/dejavu/DejaVuSans-Bold.ttf"}) {
        // Uncompressed in the program (assets/CMakeLists.txt): handed over in place, not copied.
        const QResource font(QString::fromLatin1(file));
        // fromRawData does not copy, so the bytes must outlive the font; they are part of the
        // program itself and stay after the QResource is gone.
        QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), qsizetype(font.size())));
    }
    const QString sans = QStringLiteral("Liberation Sans");
    const QString heavy = QStringLiteral("DejaVu Sans");
    // Qt turns to a substitute only when the named family is not installed.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial Black"), heavy);
    QFont::insertSubstitution(QStringLiteral("Eras Demi ITC"), heavy);
}

} // namespace assets
