// A text told to a screen reader: an object of a form's accessible window that
// takes the accessibility focus while nothing on screen or at the keyboard
// changes. Readers speak what gets the focus; they do not watch texts change.
#pragma once

#include "kit/detail/LeafAccessible.h"

namespace kit {

class AnnouncementAccessible : public LeafAccessible {
  public:
    // Named by `text`, it reports the focus until released.
    AnnouncementAccessible(FormAccessible& form, QString text)
        : LeafAccessible(form), text_(std::move(text)) {}

    // The focus has moved on: it reports no focus any more.
    void release() { focused_ = false; }

    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

  private:
    QString text_;
    bool focused_ = true;
};

} // namespace kit
