// Brannovik: a quiz game of fifteen questions on computer topics.
#include "app/RunningProgram.h"
#include "assets/Fonts.h"
#include "assets/Pictures.h"
#include "kit/ErrorReport.h"
#include "kit/RealClock.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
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

    kit::RealClock clock;
    kit::MessageBoxReport report;
    assets::registerFonts();
    // Every window the program opens, the error box included, carries the skull.
    QApplication::setWindowIcon(assets::programIcon());

    app::RunningProgram running({.clock = clock,
                                 .report = report,
                                 .random = kit::Random(kit::Random::freshSeed()),
                                 .slotFolder = QCoreApplication::applicationDirPath()});
    running.program.Form1.form.show();
    return QApplication::exec();
}
