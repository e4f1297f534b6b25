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

struct MenuItemSpec {
    QString name;
    QString caption;
    Shortcut shortcut;
    bool enabled = true;
};

class MenuItem {
  public:
    explicit MenuItem(MenuItemSpec spec) : spec_(std::move(spec)) {}

    const QString& name() const { return spec_.name; }
    const QString& caption() const { return spec_.caption; }
    const Shortcut& shortcut() const { return spec_.shortcut; }
    bool enabled() const { return spec_.enabled; }
    void setEnabled(bool enabled) { spec_.enabled = enabled; }

    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void click() const {
        if (onClick_)
            onClick_();
    }

  private:
    MenuItemSpec spec_;
    std::function<void()> onClick_;
};

} // namespace kit
