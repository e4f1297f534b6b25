/*
 * Cuts bytes into lines without copying them: the views point into the caller's text, which must
 * outlive them.
 */
#include "questions/TextLines.h"

namespace questions {

std::vector<QByteArrayView> physicalLines(QByteArrayView text) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // CR LF is stepped over as one end, so “a”, CR, LF, “b” gives two lines, not three.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\n' || text[i] == '\r') {
            lines.push_back(text.sliced(start, i + 1 - start));
            start = i + 1;
        }
    }
    // A text that finishes with a line end gets no empty last line.
    if (start < text.size())
        lines.push_back(text.sliced(start));
    return lines;
}

QByteArrayView withoutLineEnd(QByteArrayView line) {
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace questions
