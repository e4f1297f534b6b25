// A menu command that is never drawn: only its keyboard shortcut acts. An
// enabled match runs the command; a disabled match swallows the key.
#pragma once

#include <QString>
#include <Qt>
#include <functional>

namespace kit {

struct Shortcut {
    int key = 0;                          // a Qt::Key
    Qt::KeyboardModifiers modifiers = {}; // exactly these of Ctrl, Shift and Alt

    bool matches(int pressedKey, Qt::KeyboardModifiers pressed) const;
};

struct MenuItemSettings {
    QString name;
    QString caption;
    Shortcut shortcut;
    bool enabled = true;
};

class MenuItem {
  public:
    explicit MenuItem(MenuItemSettings settings) : settings_(std::move(settings)) {}

    const QString& name() const { return settings_.name; }
    const QString& caption() const { return settings_.caption; }
    const Shortcut& shortcut() const { return settings_.shortcut; }
    bool enabled() const { return settings_.enabled; }
    void setEnabled(bool enabled) { settings_.enabled = enabled; }

    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void click() const {
        if (onClick_)
            onClick_();
    }

  private:
    MenuItemSettings settings_;
    std::function<void()> onClick_;
};

} // namespace kit
