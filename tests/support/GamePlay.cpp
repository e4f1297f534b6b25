/*
 * Starts the program on the virtual desk and plays it the way a user would, with keys and mouse
 * clicks. The input methods put an event on the virtual clock and, except for pressAt, run the
 * clock up to it, so the caller can check the outcome at once. What is asked and which answer is
 * right is read back from the program's own labels.
 */
#include "support/GamePlay.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

ProgramRun::ProgramRun(const ProgramOptions& options)
    : running({.clock = clock,
               .report = report,
               .random = kit::Random(options.seed),
               .questions = *options.questions,
               .slotFolder = options.slotFolder,
               .makerAddress = options.makerAddress}),
      app(running.application), program(running.program) {
    if (!options.rulesWindow)
        program.Form1.Timer2.setEnabled(false);
    // Watching begins before the window is shown, so repaints set off by show() are not missed.
    watch(program.Form1.form);
    if (options.shown)
        program.Form1.form.show();
}

GamePlay::GamePlay(const ProgramOptions& options)
    : run(options), program(run.program), form(program.Form1), state(program.game.state) {}

void GamePlay::present(int question) {
    // The number has to be in place before the click that presents the question is handled.
    state.QuestionNumber.setText(QString::number(question));
    run.app.loop().post([this] { form.Button3.click(); });
}

bool GamePlay::waiting() const {
    return state.AnswerLock.text().isEmpty();
}

QString GamePlay::rightKey() const {
    // The stored answer counts from 1: 3 gives 'a' + 3 - 1, which is "c".
    return QString(QChar('a' + state.CorrectAnswer.text().toInt() - 1));
}

QString GamePlay::wrongKey() const {
    // Without the - 1 this is the next letter, and % 4 wraps the last one round: 2 gives "c", 4
    // gives "a".
    return QString(QChar('a' + state.CorrectAnswer.text().toInt() % 4));
}

void GamePlay::type(const QString& text) {
    run.typeAt(now(), form.form, text);
    run.clock.runTo(now());
}

void GamePlay::answer(bool right) {
    type(right ? rightKey() : wrongKey());
}

qint64 GamePlay::finishGame(bool won) {
    present(won ? 15 : 1);
    answer(won);
    EXPECT_TRUE(form.Timer5.enabled());
    return run.repaints.back().at;
}

QStringList GamePlay::winGame() {
    QStringList asked;
    for (int question = 1; question <= 15; ++question) {
        EXPECT_TRUE(waiting()) << "question " << question;
        // Read before answering, because the answer moves the game on to another question.
        asked << form.Label3.text();
        answer(true);
    }
    EXPECT_EQ(form.Label15.text(), QStringLiteral("ХАКЕР"));
    return asked;
}

void GamePlay::clickAt(QPoint at, qint64 after) {
    const qint64 when = now() + after;
    run.clock.at(when, [this, at] { form.form.mouseClicked(at); });
    run.clock.runTo(when);
}

void GamePlay::press(int key, Qt::KeyboardModifiers modifiers) {
    run.keyAt(now(), form.form, key, modifiers);
    run.clock.runTo(now());
}

void GamePlay::pressAt(qint64 when, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Only schedules the press; the caller has to run the clock to `when`, for example with
    // wait(). The focus is looked up at that moment, so the window may open after this call.
    run.clock.at(when, [key, modifiers] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    });
}

void GamePlay::wait(qint64 ms) {
    run.clock.runTo(now() + ms);
}

} // namespace testing_support
