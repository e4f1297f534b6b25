// Brannovik: a quiz game of fifteen questions on computer topics.
#include "app/CommandLine.h"
#include "app/RunningProgram.h"
#include "app/ScreenChoice.h"
#include "app/SetCommands.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"
#include "game/questionset/QuestionSetFile.h"
#include "hall/Hall.h"
#include "kit/ErrorReport.h"
#include "kit/Font.h"
#include "kit/RealClock.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <unistd.h>

namespace {

QStringList startMessages;

// Installed while Qt starts: Qt ends the process when it cannot reach a display;
// say so in one plain line instead of its own report. The messages of a start
// that works are passed on afterwards.
void reportStartFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startMessages << message;
    } else {
        const QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "brannovik: cannot open a window: the display %s cannot be reached\n",
                     qPrintable(display));
        std::_Exit(1);
    }
}

// Who the program is to the desktop. The application name is the class part
// of WM_CLASS on X11, the desktop entry's StartupWMClass, and Wayland's app id
// comes from the desktop file name: all three are the application id. No
// display name is set, since Qt would append it to every window caption.
void declareIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral(BRANNOVIK_APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRANNOVIK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BRANNOVIK_APP_ID));
}

// For start-up measurements (tools/measure): with BRANNOVIK_FIRST_PAINT set,
// the first paint of any window prints its wall-clock instant; set to "exit",
// the process ends right there, so that an instruction count covers the start alone.
void printFirstPaint() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::fprintf(stderr, "first paint %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    if (qEnvironmentVariable("BRANNOVIK_FIRST_PAINT") == QLatin1String("exit"))
        std::_Exit(0);
}

// The game on the desktop, with the built-in bank or the player's set.
int play(int argc, char* argv[], const app::Command& command) {
    if (!command.platformGiven && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "brannovik: cannot open a window: no display is available (DISPLAY is not set)\n");
        return 1;
    }
    declareIdentity();
    const QtMessageHandler defaultHandler = qInstallMessageHandler(reportStartFailure);
    QApplication qt(argc, argv);
    for (const QString& message : std::as_const(startMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    qInstallMessageHandler(defaultHandler);

    if (command.screen == app::kListScreens) {
        for (const QString& line : app::screenListing(kit::screens()))
            std::printf("%s\n", qPrintable(line));
        return 0;
    }

    kit::setFontLoader(assets::registerFonts);
    // Every window the program opens, the error box included, carries the skull.
    QApplication::setWindowIcon(assets::programIcon());

    // Started from the desktop, where nobody reads standard error, a screen that is not there is shown in a
    // box too.
    if (!command.screen.isEmpty()) {
        const auto chosen = app::chooseScreen(command.screen, kit::screens());
        if (const auto* refusal = std::get_if<app::ScreenRefusal>(&chosen)) {
            app::reportRefusal(QStringLiteral("brannovik: ") + refusal->reason, !isatty(STDERR_FILENO));
            return app::kRefusedStatus;
        }
    }

    // A set that breaks a rule never starts a game. Started from the desktop,
    // where nobody reads standard error, its problems are shown in a box too.
    std::optional<game::LoadedSet> set;
    if (!command.file.isEmpty()) {
        set = game::loadQuestionSet(command.file);
        if (!set->ok()) {
            app::reportProblems(set->problems, !isatty(STDERR_FILENO));
            return app::kRefusedStatus;
        }
        app::reportWarnings(set->warnings);
    }

    // A hall that cannot open its port never starts a game either.
    std::unique_ptr<hall::Hall> room;
    if (command.hall) {
        auto opened = hall::Hall::open({command.hallAddress, command.hallPort, command.hallTime});
        if (const auto* reason = std::get_if<QString>(&opened)) {
            app::reportRefusal(QStringLiteral("brannovik: ") + *reason, !isatty(STDERR_FILENO));
            return app::kRefusedStatus;
        }
        room = std::move(std::get<std::unique_ptr<hall::Hall>>(opened));
    }

    kit::RealClock clock;
    kit::MessageBoxReport report;
    app::RunningProgram running({.clock = clock,
                                 .report = report,
                                 .random = kit::Random(kit::Random::freshSeed()),
                                 .questions = set ? set->questions : game::builtInQuestions(),
                                 .slotFolder = QCoreApplication::applicationDirPath()});
    if (qEnvironmentVariableIsSet("BRANNOVIK_FIRST_PAINT"))
        running.application.setFirstPaintListener(printFirstPaint);
    const auto hallShown = room ? room->show(running.program.Form1, running.program.game) : nullptr;
    kit::Form& main = running.program.Form1.form;
    main.setScreen(command.screen);
    main.setFullScreen(command.fullScreen);
    main.show();
    return QApplication::exec();
}

// --check measures text as the game draws it, on the off-screen platform, so
// it needs no display and ignores Qt's options.
int checkWithoutDisplay(char* programName, const QString& file) {
    // Scripts read standard error for the set's problems alone: Qt's notes on
    // the session it runs in (no runtime folder, say) are not among them.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "brannovik: %s\n", qPrintable(message));
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication qt(argc, argv);
    assets::registerFonts();
    return app::checkSet(file);
}

QStringList arguments(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QFile::decodeName(argv[i]);
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    // The system's reasons (why a file cannot be written) in the player's language,
    // also where no Qt application is made.
    std::setlocale(LC_ALL, "");
    const app::Command command = app::parseCommandLine(arguments(argc, argv));
    switch (command.action) {
    case app::Command::Action::Help:
        std::fputs(app::helpText().toUtf8().constData(), stdout);
        return 0;
    case app::Command::Action::Version:
        std::printf("brannovik %s\n", BRANNOVIK_VERSION);
        return 0;
    case app::Command::Action::Refuse:
        std::fprintf(stderr, "brannovik: %s (справка: brannovik --help)\n",
                     command.refusal.toUtf8().constData());
        return app::kRefusedStatus;
    case app::Command::Action::Check:
        return checkWithoutDisplay(argv[0], command.file);
    case app::Command::Action::Export:
        return app::exportBank(command.file);
    case app::Command::Action::Play:
        break;
    }
    return play(argc, argv, command);
}
