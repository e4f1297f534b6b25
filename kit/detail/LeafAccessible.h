// An object inside a form's accessible face that has no children of its own:
// it belongs to the face, lives in its window and is valid while the face is.
#pragma once

#include <QAccessibleInterface>

namespace kit {

class FormAccessible;

class LeafAccessible : public QAccessibleInterface {
  public:
    explicit LeafAccessible(FormAccessible& form) : form_(form) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    FormAccessible& form_;
};

} // namespace kit
