// A whole program on a virtual clock, played from the keyboard: what the game
// and effects tests build on.
#pragma once

#include "support/QtPrinters.h"
#include "support/VirtualRun.h"

namespace testing_support {

struct GamePlay {
    explicit GamePlay(const ProgramOptions& options = {});

    ProgramRun run;
    app::Program& program;
    ui::TForm1& form;
    game::GameState& state;

    // Presents question `question` now, as the start wait's end does, and runs
    // until the presentation has ended. The rules window is never shown.
    void present(int question);
    // True while a question waits for its answer.
    bool waiting() const;
    // The character of the right answer to the question on screen ("a" to "d"),
    // and of the next answer after it, which is wrong.
    QString rightKey() const;
    QString wrongKey() const;
    // Types `text` now and runs the chain it starts to its end.
    void type(const QString& text);
    // A mouse click at `at`, `after` ms from now, and the run to the end of its chain.
    void clickAt(QPoint at, qint64 after = 0);
    // A menu shortcut pressed now, run to the end of its chain.
    void press(int key, Qt::KeyboardModifiers modifiers);
    // Lets the clock run `ms` further.
    void wait(qint64 ms);
    qint64 now() const { return run.clock.now(); }
};

} // namespace testing_support
