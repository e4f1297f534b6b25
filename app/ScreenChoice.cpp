/*
 * Lists the desktop's screens and matches the player's choice against them by exact name, case
 * included.
 */
#include "app/ScreenChoice.h"

#include <algorithm>

namespace app {

QStringList screenListing(const std::vector<kit::ScreenInfo>& screens) {
    QStringList lines;
    // A line reads like "HDMI-1 1920x1080".
    for (const kit::ScreenInfo& screen : screens)
        lines
            << QStringLiteral("%1 %2x%3").arg(screen.name).arg(screen.size.width()).arg(screen.size.height());
    return lines;
}

std::variant<QString, ScreenRefusal> chooseScreen(const QString& wanted,
                                                  const std::vector<kit::ScreenInfo>& screens) {
    if (std::ranges::any_of(screens, [&](const kit::ScreenInfo& screen) { return screen.name == wanted; }))
        return wanted;
    // Handled apart, since the message below would end in an empty list.
    if (screens.empty())
        return ScreenRefusal{
            QStringLiteral("нет экрана «%1»: система не называет ни одного экрана").arg(wanted)};
    QStringList names;
    for (const kit::ScreenInfo& screen : screens)
        names << QStringLiteral("«%1»").arg(screen.name);
    // Both texts go in through one arg call, so a "%2" inside the wanted name is not replaced.
    return ScreenRefusal{
        QStringLiteral("нет экрана «%1»; экраны: %2").arg(wanted, names.join(QStringLiteral(", ")))};
}

} // namespace app
