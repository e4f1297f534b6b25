// The shape every question set has, the built-in bank and a player's own alike.
#pragma once

namespace questions {

// A game asks one question of each level, question N of level N; the main window has a
// hidden loader button for each, and the bank, the sets and the pool hold this many levels.
constexpr int LevelCount = 15;

// The most questions a level may hold: the pool's slots.
constexpr int PoolCapacity = 30;

// The games of one run. No question is asked twice in a run, so a level with
// fewer questions than this runs out of new ones.
constexpr int GamesInRun = 7;

// The longest question or answer a set may hold, in characters: far more than any
// label shows, and short enough to measure quickly.
constexpr int LongestText = 1000;

// The answers of every question, shown as A, B, C and D.
constexpr int AnswerCount = 4;

// The letter answer 1..AnswerCount is shown with: 'A' for 1.
constexpr char16_t answerLetter(int answer) {
    return char16_t(u'A' + answer - 1);
}

} // namespace questions
