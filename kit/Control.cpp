/*
 * Passes a real change of visibility to the owning form; an unattached control just stores it.
 */
#include "kit/Control.h"

#include "kit/Form.h"

namespace kit {

void Control::setVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    changed();
}

void Control::changed() {
    if (!form_)
        return;
    form_->invalidate(box_);
    form_->readingOrder().changed();
}

} // namespace kit
