// The two windows as described: their settings, plumbing, and how they look.
#include "support/GamePlay.h"
#include "support/Golden.h"

#include <QPushButton>
#include <gtest/gtest.h>

using testing_support::compareWithGolden;
using testing_support::GamePlay;

namespace {

// The windows as the program opens them, with a maker's address of the tests' own.
struct Windows : GamePlay {
    // Both settings go to GamePlay, so each test that builds a Windows starts from a fresh program
    // with the rules window asked for and shares no state with the other tests.
    Windows()
        : GamePlay({.makerAddress = QStringLiteral("https://brannovik.example.org/"), .rulesWindow = true}) {}
};

TEST(MainWindow, SettingsAndPlumbing) {
    Windows w;
    const ui::TForm1& f = w.program.Form1;
    EXPECT_EQ(f.form.caption(), QStringLiteral("Бранновик?"));
    EXPECT_EQ(f.form.clientSize(), QSize(777, 570));
    EXPECT_EQ(f.form.frame(), kit::Frame::CloseBoxOnly);
    EXPECT_TRUE(f.form.doubleBuffered());

    // Each entry pairs a timer with its expected interval and whether it runs at start. Only
    // Timer2 is expected to be running; the other four must be idle until something starts them.
    const std::pair<const kit::Timer*, std::pair<int, bool>> timers[] = {{&f.Timer2, {10, true}},
                                                                         {&f.Timer3, {1500, false}},
                                                                         {&f.Timer4, {500, false}},
                                                                         {&f.Timer5, {4444, false}},
                                                                         {&f.Timer6, {950, false}}};
    // The timer's own name is added to a failure, because the loop would otherwise not tell which
    // entry broke.
    for (const auto& [timer, setting] : timers) {
        EXPECT_EQ(timer->interval(), setting.first) << timer->name().toStdString();
        EXPECT_EQ(timer->enabled(), setting.second) << timer->name().toStdString();
    }
    EXPECT_FALSE(f.NewGame1.enabled());
    EXPECT_TRUE(f.FinalQuestion1.enabled());

    // Names and captions are gathered into one list and compared as a single string, so a wrong
    // caption, a missing button or a changed order all fail the same check.
    QStringList captions;
    for (const kit::Button* button :
         {&f.Button3, &f.Button1, &f.Button2, &f.Button4, &f.Button5, &f.Button7, &f.Button8})
        captions << button->name() + "=" + button->caption();
    // The loader buttons follow the seven named ones in their array order, which the expected text
    // fixes as Button6 first, then Button9 to Button22.
    for (const kit::Button& button : f.loaderButtons)
        captions << button.name() + "=" + button.caption();
    EXPECT_EQ(captions.join(' '),
              "Button3=Start Game Button1=Final Answer Button2=Wrong; Button4=5 Button5=10 "
              "Button7=15 Button8=Good Bye! Button6=1 Button9=2 Button10=3 Button11=4 "
              "Button12=5 Button13=6 Button14=7 Button15=8 Button16=9 Button17=10 Button18=11 "
              "Button19=12 Button20=13 Button21=14 Button22=15");
}

TEST(MainWindow, StackingOrderAndVisibilityAtStart) {
    Windows w;
    QStringList shown, hidden;
    // The conditional picks which list to append to, so each control lands in exactly one. Both
    // lists keep the order of controls(), which makes the joined names a check of stacking as well
    // as visibility. How a shown control stacks against a hidden one is not compared.
    for (const auto& control : w.program.Form1.form.controls())
        (control->visible() ? shown : hidden) << control->name();
    EXPECT_EQ(shown.join(' '),
              "Image15 Image14 Image13 Image1 Image4 Image5 Image6 Image7 Label8 Label9 Label10 "
              "Label11 Image3 Label3");
    EXPECT_EQ(hidden.join(' '),
              "Image2 Label2 Label4 Label5 Label6 Label7 Image9 Image10 Label15 Image11 Image12 "
              "Label16 Label17 Label19 Label12 Label13 Label14 Label18 Label20 Label21");
}

TEST(MainWindow, StartSceneLooksAsItShould) {
    Windows w;
    EXPECT_EQ(compareWithGolden(w.program.Form1.form.render(), QStringLiteral("start-scene")), QString());
}

TEST(MainWindow, AQuestionOnScreenLooksAsItShould) {
    Windows w;
    // Question 1 is brought up first, so both pictures below are taken from the same state and
    // differ only in scale.
    w.present(1);
    EXPECT_EQ(compareWithGolden(w.program.Form1.form.render(), QStringLiteral("question-1")), QString());
    // Two device pixels per pixel: the same layout, text drawn at full
    // resolution, pictures smooth and see-through edges hard.
    EXPECT_EQ(compareWithGolden(w.program.Form1.form.render(2), QStringLiteral("question-1-scale-2")),
              QString());
}

TEST(RulesWindow, SettingsAndLook) {
    Windows w;
    ui::TForm2& f = w.program.Form2;
    EXPECT_EQ(f.form.caption(), QStringLiteral("Бранновик? [ПРАВИЛА ИГРЫ]"));
    EXPECT_EQ(f.form.clientSize(), QSize(561, 328));
    EXPECT_EQ(f.form.frame(), kit::Frame::NoButtons);
    EXPECT_EQ(f.BitBtn1.widget().text(), QStringLiteral("Старт"));
    EXPECT_EQ(f.BitBtn2.widget().text(), QStringLiteral("Выход"));
    // The widget after the window itself in the focus chain is the first one Tab reaches, so this
    // pins BitBtn1 ahead of BitBtn2.
    EXPECT_EQ(f.form.widget().nextInFocusChain(), &f.BitBtn1.widget());
    // This window is grabbed as a widget, child buttons included, where the main window's tests
    // call the form's own render().
    EXPECT_EQ(compareWithGolden(f.form.widget().grab().toImage(), QStringLiteral("rules-window")), QString());
}

} // namespace
