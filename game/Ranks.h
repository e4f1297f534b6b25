// The ranks a game earns and how the rank screens show them.
#pragma once

#include <QString>

namespace game {

inline const QString kRankNone = QStringLiteral("ЛАМЕР");
inline const QString kRankAfter5 = QStringLiteral("ПРОДВИНУТЫЙ ЧАЙНИК");
inline const QString kRankAfter10 = QStringLiteral("ЮЗЕР");
inline const QString kRankAfter15 = QStringLiteral("ХАКЕР");

// A milestone screen stays this long before the next question.
constexpr int kMilestonePause = 4000;
// The rank's font: 24 pt, and 33 pt on the screen of a won game.
constexpr int kRankPoints = 24;
constexpr int kWonRankPoints = 33;

// The rank of a game lost at `question` (1 to 15): that of the last group of
// five answered in full.
QString rankOfLostGame(int question);

} // namespace game
