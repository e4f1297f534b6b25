// Measures question and answer texts the way the main window lays them out,
// with standalone labels made from the window's own label settings.
#pragma once

#include "kit/Label.h"
#include "questions/SetShape.h"

#include <QString>
#include <array>
#include <optional>

namespace game {

class TextFit {
  public:
    TextFit();

    // What is wrong when the text does not show whole at the font size the
    // presentation picks for it, in Russian; nothing when it fits.
    std::optional<QString> questionMisfit(const QString& question);
    std::optional<QString> answerMisfit(int answer, const QString& text);

  private:
    kit::Label question_;
    std::array<kit::Label, questions::AnswerCount> answers_;
};

} // namespace game
