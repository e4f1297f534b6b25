// Brannovik: a quiz game of fifteen questions on computer topics.
#include "app/Program.h"
#include "assets/Fonts.h"
#include "kit/Application.h"
#include "kit/ErrorReport.h"
#include "kit/RealClock.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool starting = true;

// Qt ends the process when it cannot reach a display; say so in one plain line instead.
void reportStartFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg && starting) {
        std::fprintf(stderr, "brannovik: cannot open a window: no display is available (%s)\n",
                     qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr,
                     "brannovik: cannot open a window: no display is available (DISPLAY is not set)\n");
        return 1;
    }
    const QtMessageHandler defaultHandler = qInstallMessageHandler(reportStartFailure);
    QApplication qt(argc, argv);
    starting = false;
    qInstallMessageHandler(defaultHandler);

    kit::RealClock clock;
    kit::MessageBoxReport report;
    kit::Application application(clock, report, kit::Random(kit::Random::freshSeed()),
                                 QCoreApplication::applicationDirPath());
    application.setTitle(QStringLiteral("Бранновик"));
    QApplication::setApplicationDisplayName(application.title());
    assets::registerFonts();

    app::Program program(QStringLiteral(BRANNOVIK_MAKER_URL));
    program.Form1.form.show();
    return QApplication::exec();
}
