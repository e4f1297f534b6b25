// How labels and pictures draw: literal text, clipping, wrapping, line breaks,
// see-through colours, pictures that do not fit their box, and which file each
// slot look reads.
#include "assets/SlotPicture.h"
#include "kit/Error.h"
#include "kit/Form.h"
#include "kit/detail/TextLayout.h"
#include "make-art/BmpWriter.h"
#include "support/QtPrinters.h"
#include "support/VirtualRun.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::VirtualRun;

namespace {

// The size is in pixels, so measurements do not depend on the screen's resolution setting. The
// label tests draw and measure with this same font, which is what makes their widths comparable.
const kit::Font kFont{.pixelSize = 16, .bold = true};

// No background is given, so these tests rest on a form being black by default: ink counts
// whatever is not black as drawn.
kit::Form blackForm() {
    return kit::Form({.name = "F", .clientSize = {400, 200}});
}

// The bounding box of every pixel that is not the form's black.
QRect ink(const QImage& image) {
    // Starts null, and uniting a null rectangle with a pixel gives that pixel alone, so the first
    // hit needs no special case. If nothing was drawn the null box comes back, with width 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Takes the settings by value, so a caller can measure several texts with one set of them. The run
// is made before the form and therefore outlives it.
QRect inkOfLabel(const QString& text, kit::LabelSettings settings) {
    VirtualRun run;
    kit::Form form = blackForm();
    settings.text = text;
    form.add(settings);
    return ink(form.render());
}

TEST(Label, ShowsAmpersandsLiterally) {
    const kit::LabelSettings settings{.box = {10, 10, 285, 25}, .font = kFont, .colour = Qt::white};
    const int ampersand = QFontMetrics(kFont.toQFont()).horizontalAdvance(QLatin1Char('&'));
    // If '&' marked a shortcut letter it would not be drawn, and both texts would be about equally
    // wide. The slack of 2 is needed because an advance includes the blank margins beside a glyph,
    // while ink does not.
    EXPECT_GE(inkOfLabel(QStringLiteral("&RQ"), settings).width(),
              inkOfLabel(QStringLiteral("RQ"), settings).width() + ampersand - 2);
    EXPECT_GT(inkOfLabel(QStringLiteral("\"&\""), settings).width(),
              inkOfLabel(QStringLiteral("\"\""), settings).width());
}

TEST(Label, CutsALineTooLongAtTheBoxWithoutWrapping) {
    const QRect box(10, 10, 285, 25);
    const QRect drawn =
        inkOfLabel(QStringLiteral("Очень длинный ответ, который никак не помещается в поле"),
                   {.box = box, .font = kFont, .colour = Qt::white, .centreVertically = true});
    EXPECT_TRUE(box.contains(drawn)) << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x"
                                     << drawn.height();
    // right() is x + width - 1, here 10 + 285 - 1 = 294, so the ink must reach column 292 or
    // beyond.
    EXPECT_GE(drawn.right(), box.right() - 2); // cut at the edge, not wrapped to a second line
    // The box is 25 high, so lying inside it does not rule out a clipped second line; this limit
    // does.
    EXPECT_LT(drawn.height(), 20);
}

TEST(Label, WrapsAtBlanksAndCentresTheBlockVertically) {
    const QRect box(20, 40, 300, 120);
    const QString text =
        QStringLiteral("Как называется область памяти для часто используемых участков диска?");
    const QFontMetrics metrics(kFont.toQFont());
    // Asks the layout for its lines directly, with the font and width the label gets below, so the
    // breaks can be checked as text and not just as pixels.
    const QStringList lines = kit::layoutLines(text, metrics, box.width(), true);
    ASSERT_GE(lines.size(), 2);
    // Joining with one blank must restore the text: a break uses up the blank it falls on and
    // loses nothing else.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), box.width()) << line.toStdString();

    const QRect drawn = inkOfLabel(text, {.box = box,
                                          .font = kFont,
                                          .colour = Qt::white,
                                          .align = kit::Align::Centre,
                                          .centreVertically = true,
                                          .wrap = true});
    // The box's centre is (169, 99). Ink leaves out the empty space around the glyphs, so its
    // centre can lie a few pixels from that of the lines.
    EXPECT_NEAR(drawn.center().y(), box.center().y(), 4);
    EXPECT_NEAR(drawn.center().x(), box.center().x(), 4);
}

TEST(Label, BreaksLinesAtCrLfAndCrLf) {
    const QFontMetrics metrics(kFont.toQFont());
    // At 400 pixels these texts break at CR, LF or CR LF alone, and CR LF counts as one break. In
    // "one\n\r\ntwo\r" the LF ends "one", the CR LF ends an empty line, and the CR ends "two" and
    // leaves a last empty line. Blanks are kept, and an empty text still gives one line.
    const struct {
        const char* text;
        bool wrap;
        QStringList lines;
    } cases[] = {
        {"Бранновик?\rBrannovik?\rv1", false, {"Бранновик?", "Brannovik?", "v1"}},
        {"one\r\ntwo\nthree", true, {"one", "two", "three"}},
        {"a  doubled  blank", true, {"a  doubled  blank"}},
        {"Курсив ", false, {"Курсив "}},
        {"one\n\r\ntwo\r", false, {"one", "", "two", ""}},
        {"", false, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::layoutLines(QString::fromUtf8(c.text), metrics, 400, c.wrap), c.lines) << c.text;
}

TEST(Label, AWordWiderThanTheBoxStaysWholeOnItsOwnLine) {
    const QFontMetrics metrics(kFont.toQFont());
    // Wrapping never splits a word to make it fit 60 pixels, and its neighbours may not share its
    // line.
    EXPECT_EQ(kit::layoutLines(QStringLiteral("ab Сверхдлинноесловочтобыневлезть cd"), metrics, 60, true),
              QStringList({"ab", "Сверхдлинноесловочтобыневлезть", "cd"}));
}

// A transparent picture control over a blue one, holding a bitmap read from a file.
struct SlotScene {
    // The order of the members matters: slot is bound to a control that form.add returns, so form
    // must be built first, and form is destroyed before the folder and the run.
    VirtualRun run;
    QTemporaryDir folder;
    kit::Form form = blackForm();
    kit::Image& slot;

    // The comma operator adds the blue backdrop first and drops its result, then binds slot to the
    // second control. That order puts the slot on top, so blue in a render means the slot let it
    // through.
    explicit SlotScene(QRect box)
        : slot((form.add(kit::ImageSettings{.box = {0, 0, 400, 200},
                                            .picture = {"blue", solid(QSize(400, 200), Qt::blue)}}),
                form.add(kit::ImageSettings{.box = box, .transparent = true}))) {}

    // RGB32 carries no transparency, so whatever shows through a picture does so because of its
    // colour.
    static QImage solid(QSize size, QColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    void load(const QImage& picture) {
        const QString path = folder.filePath(QStringLiteral("slot.bmp"));
        art::writeBmp(picture, path);
        slot.loadFromFile(path);
    }
};

TEST(Image, TheBottomLeftColourOfAFileIsSeeThrough) {
    SlotScene scene({10, 10, 100, 50});
    QImage picture = SlotScene::solid({100, 50}, Qt::green);
    picture.setPixel(50, 20, qRgb(255, 0, 0));
    picture.setPixel(51, 20, qRgb(0, 254, 0)); // nearly green is not see-through
    scene.load(picture);
    const QImage shown = scene.form.render();
    // The slot starts at (10, 10), so picture pixel (0, 49), which sets the see-through colour,
    // lands here, and the red pixel (50, 20) lands on (60, 30).
    EXPECT_EQ(shown.pixel(10, 59), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(30, 30), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(60, 30), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(61, 30), qRgb(0, 254, 0));
}

TEST(Image, APictureLargerThanItsBoxIsCut) {
    SlotScene scene({10, 10, 100, 50});
    QImage big = SlotScene::solid({300, 150}, Qt::red);
    // This corner lies below the 50 rows that fit the box, so the colour must be taken from the
    // whole picture. Taken from the part that is left after cutting, it would be red, and the slot
    // would vanish.
    big.setPixel(0, 149, qRgb(0, 0, 0)); // the see-through colour is black here
    scene.load(big);
    const QImage shown = scene.form.render();
    // The box covers columns 10 to 109 and rows 10 to 59: this is its last pixel, and the next two
    // checks lie just outside it.
    EXPECT_EQ(shown.pixel(109, 59), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(110, 30), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(50, 60), qRgb(0, 0, 255));
}

TEST(Image, APictureSmallerThanItsBoxLeavesTheRestSeeThrough) {
    SlotScene scene({10, 10, 100, 50});
    QImage little = SlotScene::solid({40, 20}, Qt::red);
    little.setPixel(0, 19, qRgb(0, 0, 0));
    scene.load(little);
    const QImage shown = scene.form.render();
    // The 40 x 20 picture keeps its size at the box's top left, so its last pixel is 10 + 39, 10 +
    // 19.
    EXPECT_EQ(shown.pixel(49, 29), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(50, 29), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(49, 30), qRgb(0, 0, 255));
}

// Controls share prepared pictures; one picture shown three ways must still show three ways.
TEST(Image, OnePictureShownOpaqueSeeThroughAndStretchedKeepsEachWay) {
    SlotScene scene({0, 0, 10, 10});
    QImage picture = SlotScene::solid({10, 10}, Qt::red);
    picture.setPixel(0, 9, qRgb(0, 0, 0));
    picture.setPixel(1, 9, qRgb(0, 0, 0));
    const kit::Picture shared{"shared", picture};
    // The first two controls differ only in transparency, the last two in stretching. Reusing
    // one's prepared picture for another would change a corner checked below: stretched, row 9 of
    // the last one would be red instead of see-through.
    scene.form.add(kit::ImageSettings{.box = {100, 0, 20, 20}, .picture = shared, .stretched = true});
    scene.form.add(kit::ImageSettings{
        .box = {200, 0, 20, 20}, .picture = shared, .stretched = true, .transparent = true});
    scene.form.add(kit::ImageSettings{.box = {300, 0, 10, 10}, .picture = shared, .transparent = true});
    const QImage shown = scene.form.render();
    EXPECT_EQ(shown.pixel(100, 19), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(200, 19), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(210, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(300, 9), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(305, 5), qRgb(255, 0, 0));
}

TEST(Image, AFailedLoadKeepsTheOldPicture) {
    SlotScene scene({10, 10, 100, 50});
    QImage red = SlotScene::solid({100, 50}, Qt::red);
    // Without a corner of another colour the red itself would be see-through, and the last check
    // would find blue.
    red.setPixel(0, 49, qRgb(0, 0, 0));
    scene.load(red);
    const QString before = scene.slot.pictureSource();
    EXPECT_THROW(scene.slot.loadFromFile(scene.folder.filePath(QStringLiteral("missing.bmp"))), kit::Error);
    EXPECT_EQ(scene.slot.pictureSource(), before);
    EXPECT_EQ(scene.form.render().pixel(50, 30), qRgb(255, 0, 0));
}

// At two device pixels per pixel a picture is scaled smoothly, yet its
// see-through edges stay hard: no device pixel mixes it with what lies below.
TEST(Image, OnADenseScreenColoursBlendButSeeThroughEdgesStayHard) {
    SlotScene scene({10, 10, 100, 50});
    QImage picture = SlotScene::solid({100, 50}, Qt::red);
    for (int y = 0; y < 50; ++y)
        for (int x = 50; x < 100; ++x)
            picture.setPixel(x, y, qRgb(0, 255, 0));
    // This block includes the bottom-left pixel, so all of it is see-through. On the form it
    // covers device columns 20 to 59 and rows 80 to 119.
    for (int y = 30; y < 50; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 0));
    scene.load(picture);
    const QImage shown = scene.form.render(2);
    // The positions below are device pixels, twice the form's, so they mean nothing at another
    // size.
    ASSERT_EQ(shown.size(), QSize(800, 400));
    EXPECT_EQ(shown.pixel(30, 30), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(140, 30), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(30, 100), qRgb(0, 0, 255));
    bool blended = false;
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 220; ++x) {
            const QRgb pixel = shown.pixel(x, y);
            if (pixel != qRgb(0, 0, 255)) {
                // Red, green and black contain no blue, so a pixel with some blue that is not pure
                // blue must be a mix with the backdrop. ASSERT stops at the first one instead of
                // reporting up to 20000.
                ASSERT_EQ(qBlue(pixel), 0) << "see-through edge mixed at " << x << "," << y;
            }
            blended = blended || (qRed(pixel) > 0 && qGreen(pixel) > 0);
        }
    EXPECT_TRUE(blended) << "the red and green halves meet without smoothing";
}

TEST(SlotPicture, EachLookReadsItsOwnFileAnewAtEveryUse) {
    QTemporaryDir folder;
    const auto write = [&](const char* name, QColor colour) {
        art::writeBmp(SlotScene::solid({8, 8}, colour), folder.filePath(QString::fromLatin1(name)));
    };
    write("11.bmp", Qt::red);
    write("21.bmp", Qt::green);
    write("31.bmp", Qt::blue);
    // The run gets the folder, which is where LoadSlotPicture then finds the numbered files.
    VirtualRun run(folder.path());
    kit::Form form = blackForm();
    // Not transparent, since files of a single colour would otherwise not show at all.
    kit::Image& slot = form.add(kit::ImageSettings{.box = {0, 0, 8, 8}});
    const auto shownAfter = [&](assets::SlotLook look) {
        assets::LoadSlotPicture(slot, look);
        return form.render().pixelColor(4, 4).name();
    };
    using enum assets::SlotLook;
    EXPECT_EQ(shownAfter(SlotChosen), "#00ff00");
    EXPECT_EQ(shownAfter(SlotCorrect), "#0000ff");
    EXPECT_EQ(shownAfter(SlotNormal), "#ff0000");
    // Same name, new contents: a picture remembered by its file name would still come out green.
    write("21.bmp", Qt::yellow);
    EXPECT_EQ(shownAfter(SlotChosen), "#ffff00");
}

} // namespace
