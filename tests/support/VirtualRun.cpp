/*
 * Schedules a test's key presses on the virtual clock and logs a watched form's forced repaints
 * with that clock's time.
 */
#include "support/VirtualRun.h"

namespace testing_support {

void VirtualDesk::keyAt(qint64 when, kit::Form& form, int key, Qt::KeyboardModifiers modifiers,
                        const QString& text) {
    // The form is captured by reference, so it must still exist when the clock reaches `when`.
    clock.at(when, [&form, key, modifiers, text] { form.keyPressed(key, modifiers, text); });
}

void VirtualDesk::typeAt(qint64 when, kit::Form& form, const QString& text) {
    keyAt(when, form, Qt::Key_unknown, {}, text);
}

void VirtualDesk::watch(kit::Form& form) {
    form.setRepaintListener([this, &form](const kit::Control* control) {
        repaints.push_back({clock.now(), control ? control->name() : form.name()});
        if (onRepaint)
            onRepaint(repaints.back());
    });
}

// The base's clock and report are built before app and destroyed after it.
VirtualRun::VirtualRun(const QString& programFolder, quint32 seed)
    : app(clock, report, kit::Random(seed), programFolder) {}

} // namespace testing_support
