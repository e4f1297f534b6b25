/*
 * Builds a button's icon from the pictures inside Qt at three sizes; if one size is absent, the
 * style's icon replaces them all, so the two sources never mix in one icon.
 */
#include "kit/detail/StockGlyph.h"

#include "kit/PushButton.h"

#include <QFile>
#include <QStyle>

namespace kit {

QIcon stockGlyph(Glyph glyph, const QStyle& style) {
    const QString name = glyph == Glyph::Ok ? QStringLiteral("ok") : QStringLiteral("cancel");
    const QString stem = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-") + name;
    QIcon icon;
    for (const int side : {16, 32, 128}) {
        const QString file = stem + QStringLiteral("-%1.png").arg(side);
        if (!QFile::exists(file))
            return style.standardIcon(glyph == Glyph::Ok ? QStyle::SP_DialogOkButton
                                                         : QStyle::SP_DialogCancelButton);
        icon.addFile(file, QSize(side, side));
    }
    return icon;
}

} // namespace kit
