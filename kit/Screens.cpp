/*
 * Lists the desktop's screens and finds one by its exact name, asking Qt afresh on each call; of
 * equal names the first wins.
 */
#include "kit/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace kit {

std::vector<ScreenInfo> screens() {
    std::vector<ScreenInfo> list;
    for (const QScreen* screen : QGuiApplication::screens())
        list.push_back({screen->name(), screen->geometry().size()});
    return list;
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

} // namespace kit
