#include "kit/detail/TextLayout.h"

#include <QFontMetrics>

#include <vector>

namespace kit {

namespace {

// Where each word from `from` on ends: blanks separate words and are not in them.
std::vector<qsizetype> wordEnds(const QString& text, qsizetype from) {
    std::vector<qsizetype> ends;
    const qsizetype n = text.size();
    qsizetype at = from;
    while (true) {
        while (at < n && text[at] == QLatin1Char(' '))
            ++at;
        if (at == n)
            return ends;
        while (at < n && text[at] != QLatin1Char(' '))
            ++at;
        ends.push_back(at);
    }
}

// Where the line that starts at `start` ends: after the most words that fit the
// width, and at least one; blanks after the last word go with it. A text is
// never narrower than its beginning, so the words that fit are found by halving
// rather than by measuring the line word by word.
qsizetype lineEnd(const QString& text, qsizetype start, const QFontMetrics& metrics, int width) {
    const std::vector<qsizetype> ends = wordEnds(text, start);
    const auto fits = [&](qsizetype end) {
        return metrics.horizontalAdvance(text.mid(start, end - start)) <= width;
    };
    if (ends.empty() || fits(ends.back()))
        return text.size();
    std::size_t taken = 0; // the first word always goes on the line
    std::size_t tooMany = ends.size() - 1;
    while (tooMany - taken > 1) {
        const std::size_t middle = (taken + tooMany) / 2;
        (fits(ends[middle]) ? taken : tooMany) = middle;
    }
    return ends[taken];
}

void wrapParagraph(const QString& text, const QFontMetrics& metrics, int width, QStringList& lines) {
    const qsizetype n = text.size();
    qsizetype start = 0;
    do {
        const qsizetype end = lineEnd(text, start, metrics, width);
        lines.append(text.mid(start, end - start));
        start = end;
        while (start < n && text[start] == QLatin1Char(' '))
            ++start;
    } while (start < n);
}

// The text's paragraphs, split at CR LF, CR or LF: a plain loop rather than a
// regular expression, whose engine would be loaded for this alone.
QStringList paragraphsOf(const QString& text) {
    QStringList paragraphs;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        paragraphs << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    paragraphs << text.mid(start);
    return paragraphs;
}

} // namespace

QStringList layoutLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap) {
    const QStringList paragraphs = paragraphsOf(text);
    if (!wrap)
        return paragraphs;
    QStringList lines;
    for (const QString& paragraph : paragraphs)
        wrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

} // namespace kit
