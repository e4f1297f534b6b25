// Runs on a virtual clock: what tests build on. `VirtualRun` is the toolkit
// alone, for tests of the toolkit; the whole program is in GamePlay.h.
#pragma once

#include "kit/Application.h"
#include "kit/ErrorReport.h"
#include "kit/Form.h"
#include "kit/VirtualClock.h"

#include <QStringList>
#include <functional>
#include <ostream>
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
// Failed comparisons print a repaint as "at ms: target".
inline void PrintTo(const Repaint& repaint, std::ostream* out) {
    *out << repaint.at << " ms: " << repaint.target.toStdString();
}

// The virtual clock, the recorded error reports and the test's input.
class VirtualDesk {
  public:
    kit::VirtualClock clock;
    RecordingReport report;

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

class VirtualRun : public VirtualDesk {
  public:
    explicit VirtualRun(const QString& programFolder = QStringLiteral(SLOT_BITMAP_DIR), quint32 seed = 1);

    kit::Application app;
};

} // namespace testing_support
