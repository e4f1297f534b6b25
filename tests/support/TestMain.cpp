// Runs the tests inside a Qt application on the off-screen platform.
#include "assets/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // An empty data folder of the run's own: a developer's own slot bitmaps
    // never change what the tests see.
    const QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        std::fprintf(stderr, "no temporary folder for XDG_DATA_HOME: %s\n",
                     qPrintable(dataHome.errorString()));
        return 1;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    QApplication qt(argc, argv);
    assets::registerFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
