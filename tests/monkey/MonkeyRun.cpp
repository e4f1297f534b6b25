#include "monkey/MonkeyRun.h"

#include "monkey/Invariants.h"
#include "support/GamePlay.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace monkey {

namespace {

constexpr int kMaxProblems = 5;
// A run that has not ended by then has hung somewhere.
constexpr qint64 kRunLimitMs = 3LL * 60 * 60 * 1000;

enum class Kind { Answer, OtherCharacter, NewGame, FinalQuestion, OtherCombination, RulesKey, Close };

struct Weighted {
    Kind kind;
    int weight;
};

// Answer keys and Ctrl+N come often enough to get through seven games, and
// Ctrl+Alt+F often enough to use up level 15.
constexpr Weighted kKinds[] = {
    {Kind::Answer, 40},        {Kind::OtherCharacter, 8},   {Kind::NewGame, 20},
    {Kind::FinalQuestion, 10}, {Kind::OtherCombination, 6}, {Kind::RulesKey, 12},
};
// One run in ten also gets close requests, now and then.
constexpr Weighted kClose = {Kind::Close, 1};
constexpr unsigned kRunsWithCloses = 10;

const QString kAnswerCharacters = QStringLiteral("aA1фФbB2иИcC3сСdD4вВ");
const QString kOtherCharacters = QStringLiteral("eE05fzыЁ \r\t\x1b!&");

struct Combination {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

const Combination kOtherCombinations[] = {
    {Qt::Key_A, Qt::AltModifier, "a"},
    {Qt::Key_B, Qt::ControlModifier, "\x02"},
    {Qt::Key_N, Qt::AltModifier, "n"},
    {Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, "\x0e"},
    {Qt::Key_F, Qt::ControlModifier, "\x06"},
    {Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, "F"},
    {Qt::Key_C, Qt::ControlModifier, "\x03"},
    {Qt::Key_F4, Qt::ControlModifier, ""},
    {Qt::Key_D, Qt::AltModifier | Qt::ControlModifier, "d"},
    {Qt::Key_F11, {}, ""},
    {Qt::Key_Escape, {}, "\x1b"},
};

class Monkey {
  public:
    // The run starts with the rules window. The main window stays off screen:
    // the invariants read the scene's controls, and painting every forced
    // repaint would cost most of the run's time.
    explicit Monkey(quint32 seed)
        : g({.seed = seed, .rulesWindow = true}), random_(seed * 7919u + 1u),
          closes_(seed % kRunsWithCloses == 0) {}

    MonkeyResult run() {
        Invariants invariants(g.program);
        g.run.app.loop().setChainEndListener([&] {
            if (result_.problems.size() >= kMaxProblems)
                return;
            for (const QString& problem : invariants.check())
                result_.problems << QStringLiteral("at %1 ms: %2").arg(g.now()).arg(problem);
        });
        while (!finished()) {
            const qint64 when = g.now() + delay();
            g.run.clock.at(when, [this] { act(); });
            g.run.clock.runTo(when);
            if (g.now() > kRunLimitMs) {
                result_.problems << QStringLiteral("the run has not ended after %1 ms").arg(g.now());
                break;
            }
        }
        result_.closed = g.run.app.terminated();
        result_.games = g.state.GameNumber.text().toInt();
        if (!g.run.report.texts.isEmpty())
            result_.problems << "an error box: " + g.run.report.texts.first();
        g.run.app.loop().setChainEndListener({});
        return result_;
    }

  private:
    bool finished() const {
        if (g.run.app.terminated() || !result_.problems.isEmpty())
            return true;
        // A rules window closed without Start leaves the main window inert.
        if (!g.program.Form2.form.shown() && !g.form.Timer2.enabled() && !g.form.Timer3.enabled() &&
            g.state.CorrectAnswer.text().isEmpty())
            return true;
        // The seventh game is over and its roll has ended.
        return g.state.GameNumber.text() == QLatin1String("7") && g.form.Image9.visible() &&
               !g.form.Timer5.enabled();
    }

    // Mostly short gaps, so that events land inside pauses; now and then a long one.
    qint64 delay() {
        switch (random_.below(4)) {
        case 0:
            return 0;
        case 1:
            return random_.below(300);
        case 2:
            return random_.below(2500);
        default:
            return random_.below(9000);
        }
    }

    Kind pick() {
        int total = closes_ ? kClose.weight : 0;
        for (const Weighted& w : kKinds)
            total += w.weight;
        int roll = random_.below(total);
        for (const Weighted& w : kKinds) {
            if (roll < w.weight)
                return w.kind;
            roll -= w.weight;
        }
        return kClose.kind;
    }

    void key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        g.form.form.keyPressed(key, modifiers, text);
    }

    void act() {
        ++result_.events;
        switch (pick()) {
        case Kind::Answer: {
            // Right more often than chance, so that games go deep.
            const int right = g.state.CorrectAnswer.text().toInt();
            const QString typed =
                right > 0 && random_.below(3) > 0
                    ? QString(kAnswerCharacters[(right - 1) * 5 + random_.below(5)])
                    : QString(kAnswerCharacters[random_.below(int(kAnswerCharacters.size()))]);
            key(Qt::Key_unknown, {}, typed);
            break;
        }
        case Kind::OtherCharacter:
            key(Qt::Key_unknown, {}, QString(kOtherCharacters[random_.below(int(kOtherCharacters.size()))]));
            break;
        case Kind::NewGame:
            key(Qt::Key_N, Qt::ControlModifier, QStringLiteral("\x0e"));
            break;
        case Kind::FinalQuestion:
            key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, {});
            break;
        case Kind::OtherCombination: {
            const Combination& c = kOtherCombinations[random_.below(int(std::size(kOtherCombinations)))];
            key(c.key, c.modifiers, QString::fromLatin1(c.text));
            break;
        }
        case Kind::RulesKey: {
            const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backtab};
            const Qt::Key pressed = keys[random_.below(4)];
            if (g.program.Form2.form.shown()) {
                QWidget* focus = QApplication::focusWidget();
                // Exit ends the run; only runs with close requests take it.
                if (focus == &g.program.Form2.BitBtn2.widget() && !closes_)
                    QTest::keyClick(focus, Qt::Key_Tab);
                else if (focus)
                    QTest::keyClick(focus, pressed);
            } else {
                key(pressed, {}, pressed == Qt::Key_Space ? QStringLiteral(" ") : QString());
            }
            break;
        }
        case Kind::Close:
            // Most closes are of the rules window while it is up, which leaves the game inert.
            if (random_.below(4) == 0)
                key(Qt::Key_F4, Qt::AltModifier, {});
            else if (g.program.Form2.form.shown())
                g.program.Form2.form.closeRequested();
            else
                g.form.form.closeRequested();
            break;
        }
    }

    testing_support::GamePlay g;
    kit::Random random_;
    bool closes_;
    MonkeyResult result_;
};

} // namespace

MonkeyResult runMonkey(quint32 seed) {
    return Monkey(seed).run();
}

} // namespace monkey
