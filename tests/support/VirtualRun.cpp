#include "support/VirtualRun.h"

namespace testing_support {

VirtualRun::VirtualRun(const QString& programFolder, quint32 seed)
    : app(clock, report, kit::Random(seed), programFolder) {
    app.setTitle(QStringLiteral("Бранновик"));
}

void VirtualRun::keyAt(qint64 when, kit::Form& form, int key, Qt::KeyboardModifiers modifiers,
                       const QString& text) {
    clock.at(when, [&form, key, modifiers, text] { form.keyPressed(key, modifiers, text); });
}

void VirtualRun::typeAt(qint64 when, kit::Form& form, const QString& text) {
    keyAt(when, form, Qt::Key_unknown, {}, text);
}

void VirtualRun::watch(kit::Form& form) {
    form.setRepaintListener([this, &form](const kit::Control* control) {
        repaints.push_back({clock.now(), control ? control->name() : form.name()});
        if (onRepaint)
            onRepaint(repaints.back());
    });
}

} // namespace testing_support
