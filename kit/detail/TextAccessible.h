// One text of a form's reading order as a screen reader sees it: static text,
// or a link that can be pressed, inside the accessible face of its form.
#pragma once

#include "kit/detail/LeafAccessible.h"

#include <cstddef>

namespace kit {

class TextAccessible : public LeafAccessible, public QAccessibleActionInterface {
  public:
    TextAccessible(FormAccessible& form, std::size_t entry) : LeafAccessible(form), entry_(entry) {}

    const FormAccessible& form() const { return form_; }
    std::size_t entry() const { return entry_; }

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // A link's one action, press, clicks it as the mouse would.
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    bool isLink() const;
    // The entry's box in client pixels, within the client area.
    QRect clientBox() const;

    std::size_t entry_;
};

} // namespace kit
