// The questions a run plays with: LevelCount levels, each a list of questions in
// slot order. The built-in bank is one such set; a set the player names on the
// command line is another.
#pragma once

#include "questions/SetShape.h"

#include <QString>
#include <array>
#include <vector>

namespace questions {

// One question: its text, the answers A..D in display order and the number of
// the right one (1 = A .. AnswerCount = D).
struct Question {
    QString question;
    std::array<QString, AnswerCount> answers;
    int key = 0;

    bool operator==(const Question&) const = default;
};

struct QuestionSet {
    // Level L (1..LevelCount) at index L - 1.
    std::array<std::vector<Question>, LevelCount> levels;

    const std::vector<Question>& level(int level) const { return levels.at(std::size_t(level - 1)); }
    std::vector<Question>& level(int level) { return levels.at(std::size_t(level - 1)); }

    bool operator==(const QuestionSet&) const = default;
};

} // namespace questions
