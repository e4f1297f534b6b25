// What a screen reader finds in the two windows: their visible texts in reading
// order, answers with their letters, real buttons, reports of changes, and
// what the game announces as it goes.
#include "app/RunningProgram.h"
#include "kit/Label.h"
#include "kit/ReadingOrder.h"
#include "kit/detail/Announcement.h"
#include "support/GamePlay.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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
    play.finishGame(false);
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
    GamePlay play({.makerAddress = QStringLiteral("https://brannovik.example.org/")});
    app::Program& program = play.program;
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
    play.run.clock.runTo(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(window->child(0)->actionInterface(), nullptr);
}

// Stands in for a screen reader: accessibility is on while it lives, and it
// records every focus event as the virtual instant and the name of what got
// the focus, checking that a reader would speak it.
class ListeningReader {
  public:
    explicit ListeningReader(testing_support::ProgramRun& run) : run_(run) {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&hear);
        setActive(true);
    }
    ~ListeningReader() {
        setActive(false);
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    ListeningReader(const ListeningReader&) = delete;
    ListeningReader& operator=(const ListeningReader&) = delete;

    // "instant: name", in order.
    QStringList heard;
    // The names alone, from the `from`th on.
    QStringList names(qsizetype from = 0) const {
        QStringList names;
        for (const QString& line : heard.mid(from))
            names << line.section(QStringLiteral(": "), 1);
        return names;
    }

  private:
    // What a desktop's accessibility bus does when a reader starts: the
    // off-screen platform has no such bus, so its switch is thrown here.
    static void setActive(bool active) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
    }

    static void hear(QAccessibleEvent* event) {
        if (event->type() != QAccessible::Focus)
            return;
        QAccessibleInterface* focus = event->accessibleInterface();
        ListeningReader& reader = *current_;
        // An announcement has no widget behind it. A reader speaks a focus
        // change only when the focus goes to another object, which says it
        // is focused and focusable, and reads the name of an object it has
        // never seen afresh. It belongs to a window whose review never reads it.
        if (!focus->object()) {
            const QAccessible::Id id = QAccessible::uniqueId(focus);
            EXPECT_FALSE(reader.announcements_.contains(id)) << focus->text(QAccessible::Name).toStdString();
            EXPECT_TRUE(focus->state().focused);
            EXPECT_TRUE(focus->state().focusable);
            if (!reader.announcements_.isEmpty()) {
                QAccessibleInterface* before = QAccessible::accessibleInterface(reader.announcements_.back());
                ASSERT_NE(before, nullptr);
                EXPECT_FALSE(before->state().focused);
            }
            EXPECT_EQ(focus->parent()->role(), QAccessible::Window);
            EXPECT_EQ(focus->parent()->indexOfChild(focus), -1);
            reader.announcements_ << id;
        }
        reader.heard << QString::number(reader.run_.clock.now()) + ": " + focus->text(QAccessible::Name);
    }

    static inline ListeningReader* current_ = nullptr;
    testing_support::ProgramRun& run_;
    QAccessible::UpdateHandler previous_ = nullptr;
    QList<QAccessible::Id> announcements_; // each one heard, in order
};

TEST(Announcements, TextsAreJoinedAsSentences) {
    const struct {
        QStringList texts;
        const char* told;
    } cases[] = {
        {{"1 ВОПРОС", "Сколько бит в байте?"}, "1 ВОПРОС. Сколько бит в байте?"},
        {{"A: Да?", "B: Нет!", "C: Как:", "D: 4"}, "A: Да? B: Нет! C: Как: D: 4"},
        {{"", "ЛАМЕР", ""}, "ЛАМЕР"},
        {{"Правильный ответ:", "C: 8"}, "Правильный ответ: C: 8"},
        {{"Конец.", "Всё…", "Да"}, "Конец. Всё… Да"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::announcementText(c.texts), QString::fromUtf8(c.told)) << c.told;
}

TEST(Announcements, APlayedQuestionIsToldAsItAppearsThenTheChoiceThenTheResult) {
    GamePlay play;
    ListeningReader reader(play.run);
    play.present(1);
    play.wait(0);
    const ui::TForm1& f = play.form;
    const QString question = f.Label3.text();
    const QStringList answers{f.Label8.text(), f.Label9.text(), f.Label10.text(), f.Label11.text()};
    // The question with its banner when it appears, 1000 ms after the banner;
    // all four answers at once when D appears, after three pauses of 500 ms.
    EXPECT_EQ(reader.heard,
              QStringList({"1000: " + kit::announcementText({"1 ВОПРОС", question}),
                           "4500: " + kit::announcementText({"A: " + answers[0], "B: " + answers[1],
                                                             "C: " + answers[2], "D: " + answers[3]})}));
    ASSERT_TRUE(reader.heard.join('\n').contains(QStringLiteral("ВОПРОС. ")));
    ASSERT_TRUE(reader.heard[1].contains(QStringLiteral(" D: ")));

    // The choice at once; the verdict after the suspense of 300 ms.
    const int right = play.rightKey()[0].unicode() - 'a';
    const QString letters = QStringLiteral("ABCD");
    const qint64 typedAt = play.now();
    play.type(play.wrongKey());
    const int wrong = (right + 1) % 4;
    EXPECT_EQ(reader.heard.mid(2, 2),
              QStringList({QString::number(typedAt) + ": " + letters[wrong] + ": " + answers[wrong],
                           QString::number(typedAt + 300) + ": Неверно. Правильный ответ: " + letters[right] +
                               ": " + answers[right]}));
}

TEST(Announcements, TheRankScreensTheFirstCreditsSlideAndThePromptAreTold) {
    const QString version = QStringLiteral("Версия: Бранновик? Brannovik? v1.02 b258. ");
    const struct {
        int question;
        bool right;
        int game;
        QStringList told; // after the choice, up to the second credits slide
    } cases[] = {
        {1, true, 1, {"Верно", "2 ВОПРОС"}},
        {5, true, 1, {"Верно", "ПРОДВИНУТЫЙ ЧАЙНИК", "6 ВОПРОС"}},
        {10, true, 1, {"Верно", "ЮЗЕР", "11 ВОПРОС"}},
        {15, true, 1, {"Верно", "ХАКЕР", version + "Для начала новой игры нажмите <Ctrl+N>"}},
        {3, false, 1, {"Неверно", "ЛАМЕР", version + "Для начала новой игры нажмите <Ctrl+N>"}},
        {8, false, 7, {"Неверно", "ПРОДВИНУТЫЙ ЧАЙНИК", version + "Для выхода нажмите <Alt+F4>"}},
    };
    for (const auto& c : cases) {
        GamePlay play;
        play.state.GameNumber.setText(QString::number(c.game));
        ListeningReader reader(play.run);
        play.present(c.question);
        play.wait(0);
        const qsizetype shown = reader.heard.size();
        play.answer(c.right);
        play.wait(4444 + 2000);
        // Of each later announcement, what comes before the first full stop.
        QStringList told;
        for (const QString& name : reader.names(shown + 1))
            told << (name.startsWith(QStringLiteral("Версия")) ? name : name.section(QLatin1Char('.'), 0, 0));
        EXPECT_EQ(told.mid(0, c.told.size()), c.told) << c.question << (c.right ? " right" : " wrong");
    }
}

TEST(Announcements, ChangeNoRepaintAndNoKeyboardFocus) {
    const auto play = [](bool listening) {
        GamePlay play({.shown = true});
        std::optional<ListeningReader> reader;
        if (listening)
            reader.emplace(play.run);
        play.form.form.widget().activateWindow();
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, &play.form.form.widget());
        play.present(5);
        play.wait(0);
        play.type(play.rightKey());
        play.type(play.wrongKey());
        play.wait(4444 + 1000);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        // The window's own focus as it became active, then eleven announcements.
        if (reader) {
            EXPECT_EQ(reader->heard.size(), 12) << reader->heard.join('\n').toStdString();
        }
        return play.run.repaints;
    };
    EXPECT_EQ(play(true), play(false));
}

TEST(Accessibility, AClosedRulesWindowAndEveryTextInItReportThemselvesInvisible) {
    GamePlay play({.rulesWindow = true, .shown = true});
    QAccessibleInterface* rules = accessibleWindow(play.program.Form2.form);
    // Each of the window's children as "name: shown" or "name: invisible".
    const auto states = [rules] {
        QStringList states;
        for (int index = 0; index < rules->childCount(); ++index) {
            QAccessibleInterface* child = rules->child(index);
            states << child->text(QAccessible::Name).left(12) + ": " +
                          (child->state().invisible ? "invisible" : "shown");
        }
        return states;
    };
    play.run.clock.runTo(20);
    ASSERT_TRUE(play.program.Form2.form.shown());
    EXPECT_FALSE(rules->state().invisible);
    const QStringList open = states();
    ASSERT_EQ(open.size(), 6);
    EXPECT_FALSE(open.join(' ').contains(QStringLiteral("invisible"))) << open.join('\n').toStdString();

    play.pressAt(30, Qt::Key_Return);
    play.run.clock.runTo(40);
    ASSERT_FALSE(play.program.Form2.form.shown());
    EXPECT_TRUE(rules->state().invisible);
    QStringList closed = open;
    closed.replaceInStrings(QStringLiteral(": shown"), QStringLiteral(": invisible"));
    EXPECT_EQ(states(), closed);
}

} // namespace
