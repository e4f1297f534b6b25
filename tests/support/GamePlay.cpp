#include "support/GamePlay.h"

namespace testing_support {

GamePlay::GamePlay(const ProgramOptions& options)
    : run(options), program(run.program), form(program.Form1), state(program.game.state) {
    // The rules window and the start wait have tests of their own: these games
    // start with `present`.
    form.Timer2.setEnabled(false);
    run.watch(form.form);
}

void GamePlay::present(int question) {
    state.QuestionNumber.setText(QString::number(question));
    run.app.loop().post([this] { form.Button3.click(); });
}

bool GamePlay::waiting() const {
    return state.AnswerLock.text().isEmpty();
}

QString GamePlay::rightKey() const {
    return QString(QChar('a' + state.CorrectAnswer.text().toInt() - 1));
}

QString GamePlay::wrongKey() const {
    return QString(QChar('a' + state.CorrectAnswer.text().toInt() % 4));
}

void GamePlay::type(const QString& text) {
    run.typeAt(now(), form.form, text);
    run.clock.runTo(now());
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

void GamePlay::wait(qint64 ms) {
    run.clock.runTo(now() + ms);
}

} // namespace testing_support
