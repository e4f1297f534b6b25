/*
 * Answers a screen reader's queries about an announcement: validity, window, rectangle and
 * visibility come from the form, which must outlive it, while name and focus are its own.
 */
#include "kit/AnnouncementAccessible.h"

#include "kit/FormAccessible.h"

namespace kit {

bool AnnouncementAccessible::isValid() const {
    return form_.isValid();
}

QWindow* AnnouncementAccessible::window() const {
    return form_.window();
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
    return &form_;
}

QString AnnouncementAccessible::text(QAccessible::Text kind) const {
    // Description, Value and other kinds are empty.
    return kind == QAccessible::Name ? text_ : QString();
}

QRect AnnouncementAccessible::rect() const {
    return form_.rect();
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    // True from construction until release(); focusable stays set afterwards.
    state.focused = focused_;
    state.readOnly = true;
    state.invisible = form_.state().invisible;
    return state;
}

} // namespace kit
