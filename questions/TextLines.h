// A text cut into its physical lines, each with its line end.
#pragma once

#include <QByteArrayView>
#include <vector>

namespace questions {

// Lines end with LF, CR LF or a lone CR; the last one may have no end.
std::vector<QByteArrayView> physicalLines(QByteArrayView text);

// `line` without its line end.
QByteArrayView withoutLineEnd(QByteArrayView line);

// Space, tab, CR or LF: what a blank line is made of.
bool isBlankByte(char c);

} // namespace questions
