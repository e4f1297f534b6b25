// The accessible face of a form's window for screen readers: a window named by
// its caption whose children are the texts of the form's reading order that
// show now, followed by its real buttons. Changes of those texts are reported,
// and texts can be announced.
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

    // Tells a screen reader `text` now: the accessibility focus moves to an
    // object named by it, which is no child of the window, so a review of the
    // window never reads it. The keyboard focus stays where it is.
    void announce(const QString& text);

  protected:
    ~FormAccessible() override;

  private:
    // The interface of entry `entry`, made when first asked for and kept, so
    // that a screen reader meets the same object every time.
    QAccessibleInterface* textChild(std::size_t entry) const;
    void report(std::size_t entry, ReadingOrder::Change change);

    Form& form_;
    mutable std::vector<QAccessible::Id> textIds_; // by entry; 0 until made
    // Each announcement is a new object: a reader speaks a focus change only
    // when the focus goes to another object, and it fetches the name of one it
    // has never seen, where it might keep the name of one it has. The one
    // before stays for a reader still reading it; older ones go. 0 for none.
    struct {
        QAccessible::Id current = 0;
        QAccessible::Id previous = 0;
    } announcementIds_;
};

// Lets Qt find the accessible face of every form's window.
void installFormAccessibility();

} // namespace kit
