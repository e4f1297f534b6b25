// From start-up to the first question: the rules window, Start, Exit and the 1500 ms wait.
#include "kit/ShellOpen.h"
#include "support/GamePlay.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QTextDocument>
#include <gtest/gtest.h>

using testing_support::GamePlay;
using testing_support::Repaint;

namespace {

// The program as it starts, with the rules window's two buttons at hand.
struct StartUp : GamePlay {
    // Focus and active-window checks work only on widgets that are shown, so the start-up tests
    // ask for shown windows as well as for the rules window.
    StartUp() : GamePlay({.rulesWindow = true, .shown = true}) {}

    // Both references point into this object's own program, so they are valid only as long as the
    // StartUp they came from.
    QPushButton& start() { return program.Form2.BitBtn1.widget(); }
    QPushButton& exit() { return program.Form2.BitBtn2.widget(); }
    bool rulesShown() const { return program.Form2.form.shown(); }
};

TEST(StartSequence, RulesAtTenMillisecondsThenTheBannerExactly1500AfterStart) {
    StartUp s;
    qint64 rulesShownAt = -1;
    // Hidden at 9 ms and shown at 11 ms brackets the opening of the rules window to the
    // millisecond between them.
    s.run.clock.at(9, [&] { EXPECT_FALSE(s.rulesShown()); });
    s.run.clock.at(10, [&] { rulesShownAt = s.run.clock.now(); });
    s.run.clock.at(11, [&] { EXPECT_TRUE(s.rulesShown()); });
    // Start is pressed at 700 ms, so the 1500 ms wait ends at 2200 ms, the time both repaints
    // below must carry.
    s.pressAt(700, Qt::Key_Return);
    s.run.clock.runTo(6000);
    EXPECT_EQ(rulesShownAt, 10);
    EXPECT_FALSE(s.rulesShown());
    // This must be an ASSERT: with fewer than two repaints the test has to stop here, before it
    // indexes past the end of the list.
    ASSERT_GE(s.run.repaints.size(), 2u);
    // Timer3's repaint, then the banner of question 1, both 1500 ms after Start.
    EXPECT_EQ(s.run.repaints[0], (Repaint{2200, "Form1"}));
    EXPECT_EQ(s.run.repaints[1], (Repaint{2200, "Form1"}));
    EXPECT_EQ(s.program.Form1.Label2.text(), QStringLiteral("1 ВОПРОС"));
    EXPECT_FALSE(s.program.game.state.CorrectAnswer.text().isEmpty());
    // Timer3 is on right after Start and must be off again here, so the wait runs once and does
    // not repeat.
    EXPECT_FALSE(s.program.Form1.Timer2.enabled());
    EXPECT_FALSE(s.program.Form1.Timer3.enabled());
}

TEST(RulesWindow, StartHasTheFocusAndSpaceOrEnterPressIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // Each key gets a program of its own, because the press closes the rules window and starts
        // the wait.
        StartUp s;
        s.run.clock.at(20, [&] {
            EXPECT_EQ(QApplication::focusWidget(), &s.start());
            EXPECT_TRUE(s.start().isDefault());
        });
        s.pressAt(30, key);
        s.run.clock.runTo(40);
        EXPECT_FALSE(s.rulesShown()) << key;
        // A closed window alone does not prove that Start was pressed, since closing it in another
        // way hides it too. The running Timer3 is what tells the two apart.
        EXPECT_TRUE(s.program.Form1.Timer3.enabled()) << key;
    }
}

TEST(StartSequence, AfterStartTheMainWindowIsActiveAndTakesKeys) {
    StartUp s;
    QString typed;
    s.program.Form1.form.setKeyHandler([&](QChar c) { typed += c; });
    s.pressAt(20, Qt::Key_Return);
    s.run.clock.at(30, [&] {
        QApplication::processEvents(); // what the desktop's loop does between events
        QWidget* main = &s.program.Form1.form.widget();
        EXPECT_EQ(QApplication::activeWindow(), main);
        EXPECT_EQ(QApplication::focusWidget(), main);
    });
    s.pressAt(40, Qt::Key_B);
    s.run.clock.runTo(50);
    // The exact match also shows that the Return which closed the rules at 20 ms was not passed on
    // to the main window as a typed character.
    EXPECT_EQ(typed, QStringLiteral("b"));
}

TEST(RulesWindow, TabAndShiftTabGoRoundTheTwoButtonsOnly) {
    StartUp s;
    const struct {
        Qt::KeyboardModifiers modifiers;
        // The button that must have the focus after the key press. Start has it at first, so the
        // first Tab goes to Exit, and the six steps end on Start again, ready for the final
        // Return.
        QPushButton* focus;
    } steps[] = {
        {{}, &s.exit()},
        {{}, &s.start()},
        {{}, &s.exit()},
        {Qt::ShiftModifier, &s.start()},
        {Qt::ShiftModifier, &s.exit()},
        {Qt::ShiftModifier, &s.start()},
    };
    qint64 when = 20;
    for (const auto& step : steps) {
        s.pressAt(when, Qt::Key_Tab, step.modifiers);
        // The time is captured by value because the loop changes it before the clock runs. The
        // step may be captured by reference: it is an element of the array, which outlives the
        // run.
        s.run.clock.at(when + 5, [&s, &step, when] {
            EXPECT_EQ(QApplication::focusWidget(), step.focus) << "at " << when;
        });
        when += 10;
    }
    // Six steps of 10 ms from 20 bring the time to 80 ms, after the last focus check at 75.
    s.pressAt(when, Qt::Key_Return);
    s.run.clock.runTo(when + 10);
    EXPECT_FALSE(s.rulesShown());
    EXPECT_TRUE(s.program.Form1.Timer3.enabled());
}

TEST(RulesWindow, TabMovesToExitWhichEndsTheProgramWithoutAGame) {
    StartUp s;
    s.pressAt(20, Qt::Key_Tab);
    s.run.clock.at(25, [&] { EXPECT_EQ(QApplication::focusWidget(), &s.exit()); });
    s.pressAt(30, Qt::Key_Return);
    // A game begun by Start at 30 ms would have repainted from 1530 ms on, so running to 10000
    // leaves ample time for one to show itself.
    s.run.clock.runTo(10000);
    EXPECT_TRUE(s.run.app.terminated());
    EXPECT_TRUE(s.run.repaints.empty());
    for (const auto& row : s.program.game.state.AskedFlags)
        for (int flag : row)
            EXPECT_EQ(flag, 0);
}

TEST(RulesWindow, EscapeDoesNothingAndTheMainWindowTakesNoInputMeanwhile) {
    StartUp s;
    QString typed;
    s.program.Form1.form.setKeyHandler([&](QChar c) { typed += c; });
    s.pressAt(20, Qt::Key_Escape);
    // The text goes straight to the main form while the rules are still open. That form is
    // disabled then, so the "a" is dropped, and only the "b" sent after Return reaches the
    // handler.
    s.run.typeAt(25, s.program.Form1.form, QStringLiteral("a"));
    s.run.clock.at(30, [&] {
        EXPECT_TRUE(s.rulesShown());
        EXPECT_FALSE(s.program.Form1.form.enabled());
    });
    s.pressAt(40, Qt::Key_Return);
    s.run.typeAt(50, s.program.Form1.form, QStringLiteral("b"));
    s.run.clock.runTo(60);
    EXPECT_EQ(typed, QStringLiteral("b"));
    EXPECT_TRUE(s.program.Form1.form.enabled());
}

TEST(RulesWindow, ClosedAnyOtherWayStartsNoGame) {
    StartUp s;
    // A close request to the rules window differs from Exit: the window goes and no wait begins,
    // but the program is not terminated.
    s.run.clock.at(20, [&] { s.program.Form2.form.closeRequested(); });
    s.run.clock.runTo(10000);
    EXPECT_FALSE(s.rulesShown());
    EXPECT_FALSE(s.program.Form1.Timer3.enabled());
    EXPECT_TRUE(s.run.repaints.empty());
    EXPECT_EQ(s.program.game.state.AnswerLock.text(), "FINAL ANSWER");
    EXPECT_FALSE(s.run.app.terminated());
}

TEST(StartSequence, ClosingTheMainWindowDuringTheWaitEndsTheProgramBeforeAnyGame) {
    StartUp s;
    s.pressAt(20, Qt::Key_Return);
    // 800 ms falls inside the wait, which runs from 20 to 1520 ms, so the program must end without
    // a single repaint.
    s.run.clock.at(800, [&] { s.program.Form1.form.closeRequested(); });
    s.run.clock.runTo(10000);
    EXPECT_TRUE(s.run.app.terminated());
    EXPECT_TRUE(s.run.repaints.empty());
}

TEST(StartSequence, ACloseRequestDuringAPresentationTakesEffectWhenItEnds) {
    StartUp s;
    s.pressAt(20, Qt::Key_Return);
    s.run.clock.at(2000, [&] { s.program.Form1.form.closeRequested(); });
    s.run.clock.runTo(20000);
    EXPECT_TRUE(s.run.app.terminated());
    ASSERT_FALSE(s.run.repaints.empty());
    // The first question starts at 20 + 1500 = 1520 ms and its last repaint comes 4500 ms later,
    // at 6020. The request made at 2000 therefore did not cut the presentation short.
    EXPECT_EQ(s.run.repaints.back(), (Repaint{1520 + 4500, "Label11"}));
}

TEST(RulesWindow, IsCentredOverTheMainWindowAndNeverAboveOrLeftOfTheScreen) {
    const QPoint corners[] = {{100, 50}, {-300, -200}};
    for (const QPoint corner : corners) {
        StartUp s;
        QWidget& main = s.program.Form1.form.widget();
        // The main window is moved before the clock runs, because the rules window takes its place
        // from it when it opens at 10 ms.
        main.setGeometry(QRect(corner, main.size()));
        s.run.clock.at(20, [&] {
            const QWidget& rules = s.program.Form2.form.widget();
            if (corner.x() >= 0) {
                EXPECT_EQ(rules.geometry().center(), main.geometry().center());
            } else {
                // The frame, not just the contents, must be on the screen. The contents may start
                // up to 8 pixels in, which leaves room for a left border but still proves that the
                // window sits at the edge.
                EXPECT_GE(rules.frameGeometry().x(), 0);
                EXPECT_GE(rules.frameGeometry().y(), 0);
                EXPECT_LE(rules.geometry().x(), 8);
            }
        });
        s.pressAt(30, Qt::Key_Return);
        s.run.clock.runTo(40);
    }
}

TEST(RulesWindow, TheLinkShowsTheBuildsAddressAndOnlyWebAddressesAreOpened) {
    StartUp s;
    EXPECT_EQ(s.program.Form2.Label4.text(), QStringLiteral(MAKER_URL));
    EXPECT_TRUE(s.program.Form2.Label4.clickable());
    const std::pair<const char*, bool> addresses[] = {
        {"https://brannovik.example.org/", true},
        {"http://example.org/games?id=1", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://", false},
        {"ftp://example.org/", false},
    };
    for (const auto& [address, web] : addresses)
        EXPECT_EQ(kit::isWebAddress(QString::fromLatin1(address)), web) << address;
}

// Sees the addresses handed to the desktop for one scheme, while it lives.
class OpenedAddresses {
  public:
    explicit OpenedAddresses(const QString& scheme) : scheme_(scheme) {
        // Invoking a signal by name emits it: a Qt object whose signal takes a
        // QUrl serves as the handler without a class of our own.
        QObject::connect(&receiver_, &QTextDocument::baseUrlChanged,
                         [this](const QUrl& url) { addresses << url.toString(); });
        // While the handler is set, addresses of this scheme come here instead of going to the
        // desktop, so a test opens no browser.
        QDesktopServices::setUrlHandler(scheme_, &receiver_, "baseUrlChanged");
    }
    // The registration holds for the whole process, so it is withdrawn here, before receiver_ is
    // destroyed.
    ~OpenedAddresses() { QDesktopServices::unsetUrlHandler(scheme_); }

    QStringList addresses;

  private:
    QString scheme_;
    QTextDocument receiver_;
};

TEST(RulesWindow, ClickingTheLinkOpensTheBuildsAddress) {
    StartUp s;
    OpenedAddresses opened(QUrl(QStringLiteral(MAKER_URL)).scheme());
    kit::Form& rules = s.program.Form2.form;
    s.run.clock.at(20, [&] { rules.mouseClicked(s.program.Form2.Label4.box().center()); });
    // A click on another label must open nothing, so the list below holds exactly one address.
    s.run.clock.at(25, [&] { rules.mouseClicked(s.program.Form2.Label1.box().center()); });
    s.pressAt(30, Qt::Key_Return);
    s.run.clock.runTo(40);
    EXPECT_EQ(opened.addresses, QStringList({MAKER_URL}));
}

} // namespace
