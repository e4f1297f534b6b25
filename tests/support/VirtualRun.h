// A run of the program's pieces on a virtual clock: what tests build on.
#pragma once

#include "kit/Application.h"
#include "kit/ErrorReport.h"
#include "kit/Form.h"
#include "kit/VirtualClock.h"

#include <QStringList>
#include <vector>

namespace testing_support {

// Keeps the error reports instead of showing them.
struct RecordingReport : kit::ErrorReport {
    QStringList texts;
    void show(const QString& message) override { texts << kit::reportText(message); }
};

// One forced repaint: when, and of what ("Form1" for the whole form, else the control).
struct Repaint {
    qint64 at;
    QString target;
    bool operator==(const Repaint&) const = default;
};

class VirtualRun {
  public:
    explicit VirtualRun(const QString& programFolder = QStringLiteral(SLOT_BITMAP_DIR), quint32 seed = 1);

    kit::VirtualClock clock;
    RecordingReport report;
    kit::Application app;

    // Presses a key on `form` at instant `when`, as the desktop would deliver it.
    void keyAt(qint64 when, kit::Form& form, int key, Qt::KeyboardModifiers modifiers = {},
               const QString& text = {});
    // Types the character `text` at instant `when`.
    void typeAt(qint64 when, kit::Form& form, const QString& text);

    // Records the forced repaints of `form` from now on.
    void watch(kit::Form& form);
    std::vector<Repaint> repaints;
    // Called at every forced repaint, after it is recorded.
    std::function<void(const Repaint&)> onRepaint;
};

} // namespace testing_support
