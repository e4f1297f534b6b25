// make-art: draws every picture of the game into the folder named on the command line.
// The output is the same on every run: nothing depends on the clock or on chance.
#include "Backgrounds.h"
#include "BmpWriter.h"
#include "Frames.h"
#include "Icon.h"
#include "Ornaments.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>

namespace {

const QString fontFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
constexpr int jpegQuality = 90;

// Throws on failure, so that drawAll stops at the first picture that cannot be written.
void writeJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(jpegQuality);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

void writePng(const QImage& image, const QString& path) {
    if (!image.save(path, "png"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Saves in the format that the file name's suffix names.
void save(const QImage& image, const QString& path) {
    // The comparison is case-sensitive, and an unlisted suffix falls through to PNG: "x.gif" would
    // hold PNG data.
    if (path.endsWith(".bmp"))
        art::writeBmp(image, path);
    else if (path.endsWith(".jpg"))
        writeJpeg(image, path);
    else
        writePng(image, path);
}

struct Picture {
    // The name does double duty: it is the file name in the output folder and, through its suffix,
    // picks the encoder.
    const char* name;
    // Held as a function so that nothing is drawn while the table is built; the loop in drawAll
    // draws, saves and releases one picture at a time.
    std::function<QImage()> draw;
};

void drawAll(const QDir& folder, const QString& family) {
    using art::Glow;
    using art::SlotLook;
    // The background lambdas capture family by reference, so this table must not outlive the call.
    const Picture pictures[] = {
        {"BackgroundBlue.bmp", [&] { return art::background(Glow::Blue, family); }},
        {"BackgroundGreen.jpg", [&] { return art::background(Glow::Green, family); }},
        {"BackgroundRed.jpg", [&] { return art::background(Glow::Red, family); }},
        {"BackgroundPink.jpg", [&] { return art::background(Glow::Pink, family); }},
        {"BannerFrame.bmp", art::bannerFrame},
        {"QuestionFrame.bmp", art::questionFrame},
        {"SlotFrame.bmp", art::slotFrame},
        {"RankBackdrop.jpg", art::rankBackdrop},
        {"RankDiamond.bmp", art::rankDiamond},
        {"RulesBackground.jpg", art::rulesBackground},
        {"11.bmp", [] { return art::answerSlot(SlotLook::Normal); }},
        {"21.bmp", [] { return art::answerSlot(SlotLook::Chosen); }},
        {"31.bmp", [] { return art::answerSlot(SlotLook::Correct); }},
        {"icon.png", [] { return art::icon(32); }},
    };
    for (const Picture& picture : pictures)
        save(picture.draw(), folder.filePath(QString::fromLatin1(picture.name)));
    // Size goes into the name: 48 would give icon-48.png.
    for (const int size : art::desktopIconSizes)
        save(art::icon(size), folder.filePath(QStringLiteral("icon-%1.png").arg(size)));
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no display; the offscreen platform lets the tool run anywhere.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before fonts are loaded. It also strips the options Qt itself understands, such
    // as -platform, from argc and argv, so the count below sees just the tool's own arguments.
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::cerr << "usage: make-art <output-dir>\n";
        return 2;
    }
    const QString folderPath = QString::fromLocal8Bit(argv[1]);

    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    // A failed load gives -1 and an empty family list; stopping here keeps families.first() valid.
    if (fontId < 0 || families.isEmpty()) {
        std::cerr << "make-art: cannot load the font " << fontFile.toStdString() << "\n";
        return 1;
    }

    // mkpath also creates missing parents and succeeds when the folder already exists.
    if (!QDir().mkpath(folderPath)) {
        std::cerr << "make-art: cannot create " << folderPath.toStdString() << "\n";
        return 1;
    }
    // Pictures saved before a failure stay in the folder. Exit code 1 means a failed run, 2 a
    // wrong command line.
    try {
        drawAll(QDir(folderPath), families.first());
    } catch (const std::exception& error) {
        std::cerr << "make-art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
