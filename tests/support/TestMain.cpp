// Runs the tests inside a Qt application on the off-screen platform.
#include "assets/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Two screens with names, as a desktop with a projector beside its monitor
// has: a 1920 x 1080 one, the primary, and a 1024 x 768 one to its right. Windows get
// no frame, as under no window manager.
constexpr char kScreens[] = R"({"windowFrameMargins": false, "screens": [
    {"name": "HDMI-1", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "VGA-2", "x": 1920, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
]})";

} // namespace

int main(int argc, char* argv[]) {
    // An empty data folder of the run's own: a developer's own slot bitmaps
    // never change what the tests see.
    const QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        std::fprintf(stderr, "no temporary folder for XDG_DATA_HOME: %s\n",
                     qPrintable(dataHome.errorString()));
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QFile screens(dataHome.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly) || screens.write(kScreens) != qint64(sizeof kScreens - 1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(screens.fileName()));
        return 1;
    }
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication qt(argc, argv);
    assets::registerFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
