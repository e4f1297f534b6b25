// A slot bitmap that cannot be read while a game runs: the error box shows its
// message once, and the game still reaches its next question or final screen.
#include "support/GamePlay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::GamePlay;

namespace {

enum class Spoil { Missing, Empty, Truncated, NotABitmap, Folder };

// A program folder of its own, with the three slot bitmaps, so that a test can
// spoil one of them and put it back.
struct SlotFolder {
    QTemporaryDir dir;
    SlotFolder() {
        for (const char* name : {"11.bmp", "21.bmp", "31.bmp"})
            QFile::copy(QStringLiteral(SLOT_BITMAP_DIR "/") + name, path(name));
    }
    QString path(const QString& name) const { return dir.filePath(name); }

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

constexpr Spoil kSpoils[] = {Spoil::Missing, Spoil::Empty, Spoil::Truncated, Spoil::NotABitmap,
                             Spoil::Folder};

enum class Point { Presentation, Blink, Flash, NewGame };

struct BadFileCase {
    const char* name;
    const char* file;
    Point point;
};

bool onFinalScreen(const GamePlay& g) {
    return g.form.Label15.visible() && g.form.Timer5.enabled();
}

TEST(BadSlotFile, IsReportedOnceAndTheGameGoesOnThenPlaysOnNormallyOnceItIsBack) {
    const BadFileCase cases[] = {
        {"normal look at a presentation", "11.bmp", Point::Presentation},
        {"chosen look while a right answer blinks", "21.bmp", Point::Blink},
        {"correct look while a right answer blinks", "31.bmp", Point::Blink},
        {"normal look while a wrong answer flashes the right one", "11.bmp", Point::Flash},
        {"correct look while a wrong answer flashes the right one", "31.bmp", Point::Flash},
        {"normal look at a new game", "11.bmp", Point::NewGame},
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
            switch (c.point) {
            case Point::Presentation:
                break;
            case Point::Blink:
                // Taken away during the suspense, after the choice has read its look.
                g.run.clock.at(g.now() + 1, [&] { folder.spoil(file, spoil); });
                g.type(g.rightKey());
                EXPECT_EQ(g.form.Label2.text(), "2 ВОПРОС");
                EXPECT_TRUE(g.waiting());
                break;
            case Point::Flash:
                g.run.clock.at(g.now() + 1, [&] { folder.spoil(file, spoil); });
                g.type(g.wrongKey());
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

TEST(BadSlotFile, AnUnreadableChosenLookRefusesTheKeyEveryTimeUntilItIsBack) {
    for (const Spoil spoil : kSpoils) {
        SCOPED_TRACE("spoilt as " + std::to_string(int(spoil)));
        SlotFolder folder;
        GamePlay g({.slotFolder = folder.dir.path()});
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

} // namespace
