// The screen the player names with --screen, among those the desktop offers.
#pragma once

#include "kit/Screens.h"

#include <QStringList>
#include <variant>

namespace app {

// `--screen list`: one line a screen, its name and size.
inline const QString kListScreens = QStringLiteral("list");

// The lines `--screen list` prints.
QStringList screenListing(const std::vector<kit::ScreenInfo>& screens);

// The name when a screen has it, else one line that names the screens there are.
struct ScreenRefusal {
    QString reason;
};
std::variant<QString, ScreenRefusal> chooseScreen(const QString& wanted,
                                                  const std::vector<kit::ScreenInfo>& screens);

} // namespace app
