/*
 * Rewrites text for a message one code point at a time, so that an emoji stored as two UTF-16
 * units counts once and is never cut in half.
 */
#include "questions/ShownText.h"

#include <QList>

namespace questions {

namespace {

bool unprintable(char32_t character) {
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString codePointName(char32_t character) {
    // Four digits are the least, not the most: 0xA gives U+000A and 0x1F600 gives U+1F600.
    return QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
}

QString shownCharacter(char32_t character) {
    return unprintable(character) ? codePointName(character) : QString::fromUcs4(&character, 1);
}

QString shownText(QStringView text) {
    QString shown;
    int count = 0;
    for (const char32_t character : text.toUcs4()) {
        // Checked before adding: 40 characters pass whole, and a 41st brings the ellipsis instead.
        if (count++ == kShownTextLength)
            return shown + QStringLiteral("…");
        shown += shownCharacter(character);
    }
    return shown;
}

} // namespace questions
