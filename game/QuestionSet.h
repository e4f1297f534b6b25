// The questions a run plays with: fifteen levels, each a list of questions in
// slot order. The built-in bank is one such set; a set the player names on the
// command line is another. The pool copies one level of it at a time.
#pragma once

#include "game/QuestionPool.h"

#include <QString>
#include <array>
#include <vector>

namespace game {

// One question: its text, the answers A..D in display order and the number of
// the right one (1 = A .. 4 = D).
struct Question {
    QString question;
    std::array<QString, 4> answers;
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

// The bank compiled into the program, made once on first use.
const QuestionSet& builtInQuestions();

} // namespace game
