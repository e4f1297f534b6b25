// One text of a form's reading order as a screen reader sees it: static text,
// or a link that can be pressed, inside the accessible face of its form.
#pragma once

#include <QAccessibleInterface>
#include <cstddef>

namespace kit {

class FormAccessible;

class TextAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    TextAccessible(FormAccessible& form, std::size_t entry) : form_(form), entry_(entry) {}

    const FormAccessible& form() const { return form_; }
    std::size_t entry() const { return entry_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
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

    FormAccessible& form_;
    std::size_t entry_;
};

} // namespace kit
