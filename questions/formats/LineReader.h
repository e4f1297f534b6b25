// A text read one line at a time, without holding all its lines at once.
#pragma once

#include <QStringView>

#include <optional>

namespace questions {

class LineReader {
  public:
    explicit LineReader(QStringView text) : text_(text) {}

    // The next line without its end (LF, CR LF or a lone CR); none after the last.
    std::optional<QStringView> next();

    // The 1-based number of the line `next` gave last.
    int number() const { return number_; }

  private:
    QStringView text_;
    qsizetype at_ = 0;
    int number_ = 0;
};

} // namespace questions
