// The screens the desktop offers, by the names the system gives them
// (HDMI-1, DP-2 and the like), for a player who picks one.
#pragma once

#include <QSize>
#include <QString>
#include <vector>

class QScreen;

namespace kit {

struct ScreenInfo {
    QString name;
    QSize size; // in the desktop's pixels
};

std::vector<ScreenInfo> screens();

// The screen of that name, or null when there is none.
QScreen* screenNamed(const QString& name);

} // namespace kit
