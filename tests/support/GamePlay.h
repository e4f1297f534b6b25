// The whole program on a virtual clock, put together by app::RunningProgram,
// opened as far as its options say and played from the keyboard: the fixture
// of every test of the game, its windows and its effects.
#pragma once

#include "app/RunningProgram.h"
#include "support/QtPrinters.h"
#include "support/VirtualRun.h"

namespace testing_support {

struct ProgramOptions {
    QString slotFolder = QStringLiteral(SLOT_BITMAP_DIR);
    quint32 seed = 1;
    const game::QuestionSet* questions = &game::builtInQuestions();
    QString makerAddress = QStringLiteral(MAKER_URL);
    // The rules window comes up 10 ms in, as when the program starts. Without
    // it nothing happens until the test presents a question.
    bool rulesWindow = false;
    // The main window is shown, as it must be to be activated and take the focus.
    bool shown = false;
};

// The program with the desk it runs on; its main window's forced repaints are recorded.
class ProgramRun : public VirtualDesk {
  public:
    explicit ProgramRun(const ProgramOptions& options);

    app::RunningProgram running;
    kit::Application& app;
    app::Program& program;
};

struct GamePlay {
    explicit GamePlay(const ProgramOptions& options = {});

    ProgramRun run;
    app::Program& program;
    ui::TForm1& form;
    game::GameState& state;

    // Presents question `question` now, as the start wait's end does, and runs
    // until the presentation has ended.
    void present(int question);
    // True while a question waits for its answer.
    bool waiting() const;
    // The character of the right answer to the question on screen ("a" to "d"),
    // and of the next answer after it, which is wrong.
    QString rightKey() const;
    QString wrongKey() const;
    // Types `text` now and runs the chain it starts to its end.
    void type(const QString& text);
    // Types the right answer to the question on screen, or a wrong one.
    void answer(bool right);
    // Plays question 15 right (won) or question 1 wrong (lost) and returns the
    // instant of the final screen's repaint.
    qint64 finishGame(bool won);
    // Answers every question of a game right, from question 1 on screen to the
    // won screen, and returns the question asked at each level, in order.
    QStringList winGame();
    // A mouse click at `at`, `after` ms from now, and the run to the end of its chain.
    void clickAt(QPoint at, qint64 after = 0);
    // A menu shortcut pressed now, run to the end of its chain.
    void press(int key, Qt::KeyboardModifiers modifiers);
    // Presses `key` at `when` on the widget that has the focus, such as a button
    // of the rules window.
    void pressAt(qint64 when, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Lets the clock run `ms` further.
    void wait(qint64 ms);
    qint64 now() const { return run.clock.now(); }
};

} // namespace testing_support
