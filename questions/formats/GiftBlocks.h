// A GIFT text cut into its questions: blank lines part them, comment lines
// ("//" first) and category lines ("$CATEGORY: ...") belong to none.
#pragma once

#include "questions/formats/LineReader.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace questions {

// One question's lines joined with "\n", and the line of the file it starts on.
struct GiftBlock {
    int line;
    QString text;
};

bool isGiftComment(QStringView line);
bool isGiftCategory(QStringView line);

class GiftBlocks {
  public:
    explicit GiftBlocks(QStringView text) : lines_(text) {}

    // The next question's block; none after the last.
    std::optional<GiftBlock> next();

  private:
    LineReader lines_;
};

} // namespace questions
