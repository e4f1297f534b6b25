/*
 * Cuts a text at its line ends, moving at_ past each one; a line end closing the text adds no
 * empty line after it.
 */
#include "questions/formats/LineReader.h"

namespace questions {

std::optional<QStringView> LineReader::next() {
    if (at_ >= text_.size())
        return std::nullopt;
    qsizetype end = at_;
    while (end < text_.size() && text_[end] != u'\n' && text_[end] != u'\r')
        ++end;
    const QStringView line = text_.mid(at_, end - at_);
    const bool crLf = end + 1 < text_.size() && text_[end] == u'\r' && text_[end + 1] == u'\n';
    at_ = end + (crLf ? 2 : 1);
    ++number_;
    return line;
}

} // namespace questions
