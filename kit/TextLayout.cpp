/*
 * Splits a text at its line breaks and, if asked, wraps each paragraph on its own at blanks to fit
 * a pixel width.
 */
#include "kit/TextLayout.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace kit {

namespace {

void wrapParagraph(const QString& text, const QFontMetrics& metrics, int width, QStringList& lines) {
    const qsizetype n = text.size();
    qsizetype start = 0;
    // Runs at least once, so an empty paragraph still gives one empty line.
    do {
        qsizetype end = start; // end of the text taken into this line so far
        qsizetype next = start;
        while (next < n) {
            qsizetype wordStart = next;
            while (wordStart < n && text[wordStart] == QLatin1Char(' '))
                ++wordStart;
            qsizetype wordEnd = wordStart;
            while (wordEnd < n && text[wordEnd] != QLatin1Char(' '))
                ++wordEnd;
            // Trailing blanks stay on the line without being measured.
            if (wordEnd == wordStart) { // only blanks are left
                end = n;
                break;
            }
            // The first word is taken whatever its width, so each line makes progress even when a
            // word is too wide.
            const bool firstWord = end == start;
            // Measured from the line's start, blanks included: at 10 pixels a character and width
            // 55, "aa bb cc" gives "aa bb" (50) and "cc".
            if (!firstWord && metrics.horizontalAdvance(text.mid(start, wordEnd - start)) > width)
                break;
            end = next = wordEnd;
        }
        lines.append(text.mid(start, end - start));
        start = end;
        while (start < n && text[start] == QLatin1Char(' '))
            ++start;
    } while (start < n);
}

} // namespace

QStringList layoutLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap) {
    // "\r\n" comes first so that the pair counts as one break, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList paragraphs = text.split(lineBreak);
    if (!wrap)
        return paragraphs;
    QStringList lines;
    for (const QString& paragraph : paragraphs)
        wrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

} // namespace kit
