// What the big screen shows of the room, as one snapshot the network's
// thread publishes and the window's thread reads.
#pragma once

#include "questions/SetShape.h"

#include <QString>
#include <array>
#include <vector>

namespace hall {

struct BoardLine {
    QString name;
    int points = 0;     // over the run's games
    int gamePoints = 0; // in the last game played

    bool operator==(const BoardLine&) const = default;
};

struct HallView {
    int phones = 0; // joined and not gone
    int voted = 0;  // while voting is open: how many, never how
    // After a verdict until the next question begins: the room's vote.
    bool showingVote = false;
    std::array<int, questions::AnswerCount> votes{};
    int rightAnswer = 0;
    // The ten best of the run, as the last verdict left them.
    std::vector<BoardLine> board;
    // Wrong typed codes have spent the room's budget: someone is guessing the code.
    bool guessingCode = false;

    bool operator==(const HallView&) const = default;
};

} // namespace hall
