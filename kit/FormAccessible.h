// The accessible face of a form's window for screen readers: a window named by
// its caption whose children are the texts of the form's reading order that
// show now, followed by its real buttons. Changes of those texts are reported.
#pragma once

#include "kit/ReadingOrder.h"

#include <QAccessibleWidget>
#include <cstddef>
#include <vector>

namespace kit {

class Form;

class FormAccessible : public QAccessibleWidget {
  public:
    FormAccessible(QWidget& widget, Form& form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    Form& form() const { return form_; }

  protected:
    ~FormAccessible() override;

  private:
    // The interface of entry `entry`, made when first asked for and kept, so
    // that a screen reader meets the same object every time.
    QAccessibleInterface* textChild(std::size_t entry) const;
    void report(std::size_t entry, ReadingOrder::Change change);

    Form& form_;
    mutable std::vector<QAccessible::Id> textIds_; // by entry; 0 until made
};

// Lets Qt find the accessible face of every form's window.
void installFormAccessibility();

} // namespace kit
