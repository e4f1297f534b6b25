// What a screen reader finds in the two windows: their visible texts in reading
// order, answers with their letters, real buttons, and reports of changes.
#include "app/RunningProgram.h"
#include "kit/Label.h"
#include "kit/ReadingOrder.h"
#include "support/GamePlay.h"
#include "support/QtPrinters.h"
#include "support/VirtualRun.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

QAccessibleInterface* accessibleWindow(kit::Form& form) {
    return QAccessible::queryAccessibleInterface(&form.widget());
}

QString roleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::StaticText:
        return "text";
    case QAccessible::Link:
        return "link";
    case QAccessible::PushButton:
        return "button";
    default:
        return QString::number(role);
    }
}

// Each child of the form's accessible window as "role: name".
QStringList readOut(kit::Form& form) {
    QStringList children;
    QAccessibleInterface* window = accessibleWindow(form);
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface* child = window->child(index);
        EXPECT_EQ(window->indexOfChild(child), index);
        EXPECT_EQ(child->parent(), window);
        children << roleName(child->role()) + ": " + child->text(QAccessible::Name);
    }
    return children;
}

QString answerLine(const ui::TForm1& form, int answer) {
    const std::array<ui::AnswerControls, 4> answers = form.answers();
    const ui::AnswerControls& controls = answers[std::size_t(answer)];
    return "text: " + controls.letter.text() + ' ' + controls.text.text();
}

TEST(Accessibility, AMarkedTextIsReadOnlyWhileBothItAndItsMarkerShow) {
    kit::Label marker({.name = "marker", .box = {0, 0, 17, 25}, .text = "A:"});
    kit::Label text({.name = "text", .box = {20, 0, 285, 25}});
    kit::ReadingOrder reading;
    reading.add(marker, text);
    const kit::ReadingOrder::Entry& entry = reading.entries().front();
    struct Case {
        bool markerVisible;
        bool textVisible;
        const char* text;
        const char* read;
    };
    const Case cases[] = {
        {true, true, "Hard  disk\r\ndrive", "A: Hard disk drive"},
        {true, true, "", ""},
        {true, true, " \n ", ""},
        {false, true, "Mouse", ""},
        {true, false, "Mouse", ""},
    };
    for (const Case& c : cases) {
        marker.setVisible(c.markerVisible);
        text.setVisible(c.textVisible);
        text.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(entry.name(), QString::fromUtf8(c.read)) << c.markerVisible << c.textVisible << c.text;
        EXPECT_EQ(entry.shown(), !entry.name().isEmpty()) << c.text;
    }
    EXPECT_EQ(entry.box(), QRect(0, 0, 305, 25));
}

TEST(Accessibility, MainWindowIsNamedByItsCaptionAndReadsNothingBeforeTheFirstQuestion) {
    GamePlay play;
    QAccessibleInterface* window = accessibleWindow(play.form.form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Бранновик?"));
    // The state labels hold texts ("1", "FINAL ANSWER") but are never shown.
    EXPECT_EQ(readOut(play.form.form), QStringList());
}

TEST(Accessibility, AQuestionIsReadWithItsNumberAndEachAnswerWithItsLetter) {
    GamePlay play;
    play.present(1);
    play.wait(0);
    ASSERT_TRUE(play.waiting());
    const ui::TForm1& f = play.form;
    EXPECT_EQ(readOut(play.form.form),
              QStringList({QStringLiteral("text: 1 ВОПРОС"), "text: " + f.Label3.text(), answerLine(f, 0),
                           answerLine(f, 1), answerLine(f, 2), answerLine(f, 3)}));
    EXPECT_TRUE(readOut(play.form.form)[2].startsWith("text: A: "));
    EXPECT_TRUE(readOut(play.form.form)[4].startsWith("text: C: "));

    // An answer's place covers its letter and its text.
    play.form.form.widget().move(100, 50);
    QAccessibleInterface* answerA = accessibleWindow(play.form.form)->child(2);
    EXPECT_EQ(answerA->rect(), QRect(156, 530, 305, 25));
    EXPECT_EQ(accessibleWindow(play.form.form)->childAt(160, 540), answerA);
}

// Records what the form's reading order tells a listener, as "change label: name".
struct HeardChanges {
    explicit HeardChanges(kit::Form& form) {
        const kit::ReadingOrder& reading = form.readingOrder();
        form.readingOrder().setListener(
            [this, &reading](std::size_t entry, kit::ReadingOrder::Change change) {
                const kit::ReadingOrder::Entry& heard = reading.entries()[entry];
                const char* kinds[] = {"shown", "hidden", "renamed"};
                changes << QString(kinds[int(change)]) + ' ' + heard.label->name() + ": " + heard.name();
            });
    }
    QStringList changes;
};

TEST(Accessibility, ChangesAreToldOnceEachAndALetterIsNeverToldAlone) {
    GamePlay play;
    HeardChanges heard(play.form.form);
    play.present(1);
    play.wait(0);
    const ui::TForm1& f = play.form;
    EXPECT_EQ(
        heard.changes,
        QStringList({QStringLiteral("shown Label2: 1 ВОПРОС"), "shown Label3: " + f.Label3.text(),
                     "shown Label8: " + answerLine(f, 0).mid(6), "shown Label9: " + answerLine(f, 1).mid(6),
                     "shown Label10: " + answerLine(f, 2).mid(6),
                     "shown Label11: " + answerLine(f, 3).mid(6)}));

    // The blinks of a right answer change colours only; the next question hides
    // the old texts and shows the new ones.
    heard.changes.clear();
    play.type(play.rightKey());
    ASSERT_TRUE(play.waiting());
    EXPECT_EQ(
        heard.changes,
        QStringList({"hidden Label3: ", "hidden Label8: ", "hidden Label9: ", "hidden Label10: ",
                     "hidden Label11: ", QStringLiteral("renamed Label2: 2 ВОПРОС"),
                     "shown Label3: " + f.Label3.text(), "shown Label8: " + answerLine(f, 0).mid(6),
                     "shown Label9: " + answerLine(f, 1).mid(6), "shown Label10: " + answerLine(f, 2).mid(6),
                     "shown Label11: " + answerLine(f, 3).mid(6)}));
}

TEST(Accessibility, TheLostScreenReadsTheRankThenTheCreditsAndThePrompt) {
    GamePlay play;
    play.present(1);
    play.type(play.wrongKey());
    EXPECT_EQ(readOut(play.form.form), QStringList({QStringLiteral("text: ЛАМЕР")}));
    play.wait(4444);
    const ui::TForm1& f = play.form;
    QStringList expected{QStringLiteral("text: ЛАМЕР"), "text: " + f.Label16.text().simplified(),
                         "text: " + f.Label17.text().simplified()};
    if (f.Label19.visible())
        expected << "text: " + f.Label19.text();
    EXPECT_EQ(readOut(play.form.form), expected);
}

TEST(Accessibility, RulesWindowReadsItsRulesThenTheLinkThenItsButtons) {
    testing_support::ProgramRun run({.makerAddress = QStringLiteral("https://brannovik.example.org/")});
    app::Program& program = run.program;
    kit::Form& rules = program.Form2.form;
    QAccessibleInterface* window = accessibleWindow(rules);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Бранновик? [ПРАВИЛА ИГРЫ]"));
    const QStringList children = readOut(rules);
    ASSERT_EQ(children.size(), 6) << children.join('\n').toStdString();
    EXPECT_TRUE(children[0].startsWith(QStringLiteral("text: Правила игры просты: всего 15 вопросов")));
    EXPECT_TRUE(children[1].startsWith(QStringLiteral("text: Для ответа на вопросы используйте")));
    EXPECT_TRUE(children[2].startsWith(QStringLiteral("text: Чтобы начать игру")));
    EXPECT_EQ(children.mid(3),
              QStringList({QStringLiteral("link: https://brannovik.example.org/"),
                           QStringLiteral("button: Старт"), QStringLiteral("button: Выход")}));

    // Pressing the link clicks it, as the mouse does; the texts have no action.
    int clicks = 0;
    program.Form2.Label4.setOnClick([&clicks] { ++clicks; });
    QAccessibleActionInterface* link = window->child(3)->actionInterface();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->actionNames(), QStringList({QAccessibleActionInterface::pressAction()}));
    link->doAction(QAccessibleActionInterface::pressAction());
    run.clock.runTo(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window->child(0)->actionInterface(), nullptr);
}

} // namespace
