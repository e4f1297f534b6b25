// Where a slot bitmap is read from: the player's copy in the data folder the
// XDG rules give, when there is an entry of that name; else the copy beside
// the program.
#include "assets/SlotFiles.h"
#include "support/QtPrinters.h"
#include "support/ScopedEnvironment.h"
#include "support/VirtualRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using testing_support::ScopedEnvironment;

namespace {

TEST(SlotFiles, ThePlayersFolderIsInXdgDataHomeWhenThatIsAnAbsolutePathElseInHome) {
    // Only the paths of these folders matter: the function is expected to name the player's folder
    // even though it has not been created.
    QTemporaryDir home;
    QTemporaryDir data;
    const QString inHome = home.path() + "/.local/share/brannovik";
    const QString inData = data.path() + "/brannovik";
    const struct {
        const char* name;
        // No value means that the variable is not set at all, which is a different case from one
        // set to an empty string.
        std::optional<QByteArray> xdgDataHome;
        QString folder;
    } cases[] = {
        {"unset", std::nullopt, inHome},
        {"empty", QByteArray(""), inHome},
        {"relative", QByteArray("relative/share"), inHome},
        {"absolute", QFile::encodeName(data.path()), inData},
        {"absolute, ending in a slash", QFile::encodeName(data.path() + '/'), inData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are set anew inside the loop, so no case sees the environment of the one
        // before.
        const ScopedEnvironment homeSet("HOME", QFile::encodeName(home.path()));
        const ScopedEnvironment dataHomeSet("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(assets::playerSlotFolder(), c.folder);
    }
}

TEST(SlotFiles, AnyEntryInThePlayersFolderIsTheCopyReadElseTheOneBesideTheProgram) {
    QTemporaryDir data;
    const ScopedEnvironment dataHomeSet("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QTemporaryDir program;
    testing_support::VirtualRun run(program.path());
    const QString folder = data.path() + "/brannovik";
    const QString players = folder + "/11.bmp";
    // No case creates this file, so slotFile must fall back to its path without requiring that it
    // exists.
    const QString beside = program.path() + "/11.bmp";
    const struct {
        const char* name;
        std::function<void()> make;
        QString read;
    } cases[] = {
        {"no player's folder", [&] { QDir().rmdir(folder); }, beside},
        {"an empty player's folder", [] {}, beside},
        {"a file", [&] { QFile(players).open(QIODevice::WriteOnly); }, players},
        {"a folder", [&] { QDir().mkdir(players); }, players},
        {"a dangling link", [&] { QFile::link(data.path() + "/nowhere.bmp", players); }, players},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file, the folder and the link all use the name 11.bmp, so what the last case left
        // must go first. Each make then starts from an empty folder, which the first case can
        // remove with a plain rmdir.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        c.make();
        // QFile::exists follows links and is false for a dangling one, so that check alone would
        // wrongly choose the copy beside the program.
        EXPECT_EQ(assets::slotFile(QStringLiteral("11.bmp")), c.read);
    }
}

} // namespace
