/*
 * Answers a screen reader's questions about an announcement: its text serves as the name alone,
 * while its place and visibility are taken from the form at each call.
 */
#include "kit/detail/AnnouncementAccessible.h"

#include "kit/detail/FormAccessible.h"

namespace kit {

QString AnnouncementAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? text_ : QString();
}

QRect AnnouncementAccessible::rect() const {
    return form_.rect();
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = focused_;
    state.readOnly = true;
    state.invisible = form_.state().invisible;
    return state;
}

} // namespace kit
