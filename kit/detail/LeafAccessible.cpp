/*
 * Answers validity, window and parent from the form's face, so a leaf must not outlive it.
 */
#include "kit/detail/LeafAccessible.h"

#include "kit/detail/FormAccessible.h"

namespace kit {

bool LeafAccessible::isValid() const {
    return form_.isValid();
}

QWindow* LeafAccessible::window() const {
    return form_.window();
}

QAccessibleInterface* LeafAccessible::parent() const {
    return &form_;
}

} // namespace kit
