// A slot bitmap that cannot be read while a game runs: the error box shows its
// message once, naming the file tried; the slot shows the built-in picture of
// the look its step asks for, with that step's colours; and the game still
// reaches its next question or final screen. The player's own copy of a slot
// bitmap comes before the one beside the program.
#include "assets/SlotPicture.h"
#include "kit/Picture.h"
#include "make-art/BmpWriter.h"
#include "support/GamePlay.h"
#include "support/ScopedEnvironment.h"
#include "ui/TForm1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <span>

using assets::SlotLook;
using enum assets::SlotLook;
using testing_support::GamePlay;
using testing_support::Repaint;

namespace {

enum class Spoil { Missing, Empty, Truncated, NotABitmap, Folder, DanglingLink };

// How a folder's copies are painted: as delivered, which is the built-in art
// too, or repainted, so that a test can tell which copy a slot shows.
enum class Paint { AsDelivered, Inverted, Swapped };

QImage painted(QImage art, Paint paint) {
    if (paint == Paint::Inverted)
        art.invertPixels();
    return paint == Paint::Swapped ? art.rgbSwapped() : art;
}

// A folder of the three slot bitmaps of its own, so that a test can spoil one
// of them and put it back.
struct SlotFolder {
    QTemporaryDir dir;
    QString folder;

    explicit SlotFolder(Paint paint = Paint::AsDelivered, const QString& within = QStringLiteral("."))
        : folder(QDir::cleanPath(dir.filePath(within))) {
        QDir().mkpath(folder);
        for (const char* name : {"11.bmp", "21.bmp", "31.bmp"}) {
            const QString delivered = QStringLiteral(SLOT_BITMAP_DIR "/") + name;
            if (paint == Paint::AsDelivered)
                QFile::copy(delivered, path(name));
            else
                art::writeBmp(painted(kit::readPictureFile(delivered).image(), paint), path(name));
        }
    }
    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }
    kit::Picture picture(const QString& name) const { return kit::readPictureFile(path(name)); }

    void spoil(const QString& name, Spoil how) const {
        const QString file = path(name);
        QFile::rename(file, file + ".good");
        QFile spoilt(file);
        switch (how) {
        case Spoil::Missing:
            break;
        case Spoil::Empty:
            spoilt.open(QIODevice::WriteOnly);
            break;
        case Spoil::Truncated: {
            QFile good(file + ".good");
            good.open(QIODevice::ReadOnly);
            spoilt.open(QIODevice::WriteOnly);
            spoilt.write(good.read(600));
            break;
        }
        case Spoil::NotABitmap:
            spoilt.open(QIODevice::WriteOnly);
            spoilt.write("GIF89a, not a bitmap");
            break;
        case Spoil::Folder:
            QDir().mkdir(file);
            break;
        case Spoil::DanglingLink:
            QFile::link(path("nowhere.bmp"), file);
            break;
        }
    }
    void putBack(const QString& name) const {
        QFile::remove(path(name));
        QDir().rmdir(path(name));
        QFile::rename(path(name + ".good"), path(name));
    }
    QString message(const QString& name, Spoil how) const {
        switch (how) {
        case Spoil::Missing:
        case Spoil::DanglingLink:
            return "Cannot open file \"" + path(name) + "\". No such file or directory.";
        case Spoil::Folder:
            return "Cannot open file \"" + path(name) + "\". Is a directory.";
        case Spoil::NotABitmap:
            return QStringLiteral("Bitmap image is not valid.");
        default:
            return QStringLiteral("Stream read error.");
        }
    }
};

// The player's own folder of slot bitmaps, in the data folder that
// XDG_DATA_HOME names while the object lives.
struct PlayersFolder : SlotFolder {
    testing_support::ScopedEnvironment dataHome;
    explicit PlayersFolder(Paint paint)
        : SlotFolder(paint, QStringLiteral("brannovik")),
          dataHome("XDG_DATA_HOME", QFile::encodeName(dir.path())) {}
};

// Every way a file beside the program can be spoilt; a player's copy that is
// missing is no copy at all, so the one beside the program is read instead.
constexpr Spoil kSpoils[] = {Spoil::Missing, Spoil::Empty, Spoil::Truncated, Spoil::NotABitmap,
                             Spoil::Folder};
constexpr Spoil kPlayersSpoils[] = {Spoil::Empty, Spoil::Truncated, Spoil::NotABitmap, Spoil::Folder,
                                    Spoil::DanglingLink};

// The colours a step gives an answer's letter and text with a slot look.
struct Look {
    const char* name;
    QColor letter;
    QColor text;
};

// Made when asked for, not at start-up: ui::kOrange is set up at start-up too.
Look stepLook(SlotLook look) {
    switch (look) {
    case SlotNormal:
        return {"normal", ui::kOrange, Qt::white};
    case SlotChosen:
        return {"chosen", Qt::white, Qt::black};
    case SlotCorrect:
        break;
    }
    return {"correct", Qt::white, Qt::black};
}

// Whether the visible `slot` shows `picture`, pixel for pixel: putting that
// picture in changes nothing on screen.
testing::AssertionResult showsPicture(GamePlay& g, kit::Image& slot, const kit::Picture& picture) {
    if (!slot.visible())
        return testing::AssertionFailure() << slot.name().toStdString() << " is hidden";
    const QImage before = g.form.form.render();
    slot.setPicture(picture);
    if (g.form.form.render() != before)
        return testing::AssertionFailure()
               << slot.name().toStdString() << " does not show " << picture.source().toStdString();
    return testing::AssertionSuccess();
}

testing::AssertionResult showsBuiltIn(GamePlay& g, const ui::AnswerControls& answer, SlotLook slotLook) {
    const Look look = stepLook(slotLook);
    if (answer.letter.colour() != look.letter || answer.text.colour() != look.text)
        return testing::AssertionFailure() << answer.slot.name().toStdString() << " has a letter in "
                                           << answer.letter.colour().name().toStdString() << " and a text in "
                                           << answer.text.colour().name().toStdString()
                                           << ", not the colours of the " << look.name << " look";
    return showsPicture(g, answer.slot, assets::builtInSlotPicture(slotLook))
           << " (the built-in " << look.name << " look)";
}

ui::AnswerControls rightAnswer(const GamePlay& g) {
    return g.form.answers()[std::size_t(g.state.CorrectAnswer.text().toInt() - 1)];
}

enum class Point { Presentation, Blink, Flash, NewGame };

struct BadFileCase {
    const char* name;
    const char* file;
    Point point;
    // What a presentation shows on all four slots at its end, or what the right
    // answer's slot shows at each of its repaints, in turn, over and over.
    std::vector<SlotLook> looks;
};

bool onFinalScreen(const GamePlay& g) {
    return g.form.Label15.visible() && g.form.Timer5.enabled();
}

TEST(BadSlotFile, IsReportedOnceAndTheSlotShowsTheBuiltInLookThenPlaysOnNormallyOnceItIsBack) {
    const BadFileCase cases[] = {
        {"normal look at a presentation", "11.bmp", Point::Presentation, {SlotNormal}},
        {"chosen look while a right answer blinks", "21.bmp", Point::Blink, {SlotChosen, SlotCorrect}},
        {"correct look while a right answer blinks", "31.bmp", Point::Blink, {SlotChosen, SlotCorrect}},
        {"normal look while a wrong answer flashes the right one",
         "11.bmp",
         Point::Flash,
         {SlotNormal, SlotCorrect}},
        {"correct look while a wrong answer flashes the right one",
         "31.bmp",
         Point::Flash,
         {SlotNormal, SlotCorrect}},
        {"normal look at a new game", "11.bmp", Point::NewGame, {SlotNormal}},
    };
    for (const BadFileCase& c : cases)
        for (const Spoil spoil : kSpoils) {
            SCOPED_TRACE(std::string(c.name) + ", spoilt as " + std::to_string(int(spoil)));
            SlotFolder folder;
            GamePlay g({.slotFolder = folder.dir.path()});
            const QString file = QString::fromLatin1(c.file);
            if (c.point == Point::Presentation)
                folder.spoil(file, spoil);
            g.present(1);
            ASSERT_TRUE(g.waiting());
            EXPECT_NE(g.state.CorrectAnswer.text(), "");

            std::size_t repaintsOfTheRightSlot = 0;
            const auto checkEachRepaintOf = [&](const ui::AnswerControls right) {
                g.run.onRepaint = [&, right](const Repaint& repaint) {
                    if (repaint.target != right.slot.name())
                        return;
                    EXPECT_TRUE(showsBuiltIn(g, right, c.looks[repaintsOfTheRightSlot % c.looks.size()]))
                        << "at repaint " << repaintsOfTheRightSlot << " of the right answer's slot";
                    ++repaintsOfTheRightSlot;
                };
            };
            switch (c.point) {
            case Point::Presentation:
                break;
            case Point::Blink:
                // Taken away during the suspense, after the choice has read its look.
                g.run.clock.at(g.now() + 1, [&] { folder.spoil(file, spoil); });
                checkEachRepaintOf(rightAnswer(g));
                g.type(g.rightKey());
                EXPECT_GE(repaintsOfTheRightSlot, 6u); // three rounds at the fewest
                EXPECT_EQ(g.form.Label2.text(), "2 ВОПРОС");
                EXPECT_TRUE(g.waiting());
                break;
            case Point::Flash:
                g.run.clock.at(g.now() + 1, [&] { folder.spoil(file, spoil); });
                checkEachRepaintOf(rightAnswer(g));
                g.type(g.wrongKey());
                EXPECT_EQ(repaintsOfTheRightSlot, 6u); // three flashes
                EXPECT_TRUE(onFinalScreen(g));
                break;
            case Point::NewGame:
                g.type(g.wrongKey());
                folder.spoil(file, spoil);
                g.form.NewGame1.setEnabled(true);
                g.press(Qt::Key_N, Qt::ControlModifier);
                EXPECT_EQ(g.state.GameNumber.text(), "2");
                EXPECT_TRUE(g.waiting());
                EXPECT_NE(g.state.CorrectAnswer.text(), "");
                break;
            }
            g.run.onRepaint = nullptr;
            if (c.point == Point::Presentation || c.point == Point::NewGame) {
                for (const ui::AnswerControls& answer : g.form.answers())
                    EXPECT_TRUE(showsBuiltIn(g, answer, c.looks.front()));
            }
            EXPECT_EQ(g.run.report.texts, QStringList{folder.message(file, spoil)});

            folder.putBack(file);
            if (onFinalScreen(g)) {
                g.form.NewGame1.setEnabled(true);
                g.press(Qt::Key_N, Qt::ControlModifier);
            }
            const QString question = g.state.QuestionNumber.text();
            g.type(g.rightKey());
            EXPECT_EQ(g.state.QuestionNumber.text(), QString::number(question.toInt() + 1));
            EXPECT_TRUE(g.waiting());
            EXPECT_EQ(g.run.report.texts.size(), 1);
        }
}

// At the choice an unreadable chosen look is not replaced: the key is refused,
// so that nothing is judged without the look the player asked for.
TEST(BadSlotFile, AnUnreadableChosenLookRefusesTheKeyEveryTimeUntilItIsBack) {
    const struct {
        const char* name;
        bool playersCopy;
        std::span<const Spoil> spoils;
    } places[] = {
        {"the copy beside the program", false, kSpoils},
        {"the player's copy", true, kPlayersSpoils},
    };
    for (const auto& place : places)
        for (const Spoil spoil : place.spoils) {
            SCOPED_TRACE(std::string(place.name) + " spoilt as " + std::to_string(int(spoil)));
            SlotFolder beside;
            std::optional<PlayersFolder> players;
            if (place.playersCopy)
                players.emplace(Paint::Inverted);
            const SlotFolder& folder = place.playersCopy ? *players : beside;
            GamePlay g({.slotFolder = beside.dir.path()});
            g.present(1);
            const QString chosenBefore = g.state.ChosenAnswer;
            const QString file = QStringLiteral("21.bmp");
            folder.spoil(file, spoil);
            const std::size_t repaints = g.run.repaints.size();
            g.type(g.rightKey());
            g.type(g.wrongKey());
            EXPECT_EQ(g.run.report.texts, QStringList(2, folder.message(file, spoil)));
            EXPECT_EQ(g.run.repaints.size(), repaints);
            EXPECT_TRUE(g.waiting());
            EXPECT_EQ(g.state.ChosenAnswer, chosenBefore);

            folder.putBack(file);
            g.type(g.rightKey());
            EXPECT_EQ(g.state.QuestionNumber.text(), "2");
        }
}

// The player's copy, repainted, wins over the copy beside the program, repainted
// otherwise. Without a player's copy the one beside the program is read; a
// player's copy that cannot be read is reported by its own path, and the slot
// shows the built-in picture, not the copy beside the program.
TEST(BadSlotFile, APlayersOwnCopyComesFirstAndOneThatCannotBeReadGivesTheBuiltInPicture) {
    enum class Shown { PlayersCopy, CopyBesideTheProgram, BuiltIn };
    const struct {
        std::optional<Spoil> playersCopy; // spoilt so, or readable
        Shown shown;
    } cases[] = {
        {std::nullopt, Shown::PlayersCopy},    {Spoil::Missing, Shown::CopyBesideTheProgram},
        {Spoil::Empty, Shown::BuiltIn},        {Spoil::Truncated, Shown::BuiltIn},
        {Spoil::NotABitmap, Shown::BuiltIn},   {Spoil::Folder, Shown::BuiltIn},
        {Spoil::DanglingLink, Shown::BuiltIn},
    };
    const QString file = QStringLiteral("11.bmp");
    for (const auto& c : cases) {
        SCOPED_TRACE("the player's copy " +
                     (c.playersCopy ? "spoilt as " + std::to_string(int(*c.playersCopy)) : "readable"));
        SlotFolder beside(Paint::Swapped);
        PlayersFolder players(Paint::Inverted);
        if (c.playersCopy)
            players.spoil(file, *c.playersCopy);
        GamePlay g({.slotFolder = beside.dir.path()});
        g.present(1);
        ASSERT_TRUE(g.waiting());
        for (const ui::AnswerControls& answer : g.form.answers())
            switch (c.shown) {
            case Shown::PlayersCopy:
                EXPECT_TRUE(showsPicture(g, answer.slot, players.picture(file)));
                break;
            case Shown::CopyBesideTheProgram:
                EXPECT_TRUE(showsPicture(g, answer.slot, beside.picture(file)));
                break;
            case Shown::BuiltIn:
                EXPECT_TRUE(showsBuiltIn(g, answer, SlotNormal));
                break;
            }
        EXPECT_EQ(g.run.report.texts, c.shown == Shown::BuiltIn
                                          ? QStringList{players.message(file, *c.playersCopy)}
                                          : QStringList{});
    }
}

} // namespace
