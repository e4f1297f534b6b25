// Pictures decoded when first needed: a paint decodes what it shows, once, and
// nothing that lies hidden or covered; a picture prepared ahead is decoded on a
// worker thread and handed to its control on the event loop's thread, unless
// the control is gone or shows another picture by then.
#include "kit/Form.h"
#include "support/QtPrinters.h"
#include "support/VirtualRun.h"

#include <QApplication>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using testing_support::VirtualRun;

namespace {

QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// 20 x 20: a left half of white, the see-through colour, and a right half of `colour`.
QImage halfSeeThrough(QColor colour) {
    QImage image = solid({20, 20}, colour);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}

// A lazily decoded picture that counts its decodings and knows the thread of the last.
class CountedPicture {
  public:
    CountedPicture(const QString& source, const QImage& pixels)
        : picture_(source, [this, pixels] {
              ++decodes_;
              thread_ = QThread::currentThread();
              return pixels;
          }) {}

    const kit::Picture& picture() const { return picture_; }
    int decodes() const { return decodes_; }
    QThread* thread() const { return thread_; }

  private:
    std::atomic<int> decodes_ = 0;
    std::atomic<QThread*> thread_ = nullptr;
    kit::Picture picture_;
};

// Lets the workers finish and their results reach the controls, as the event loop would.
void handOver() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// A blue picture wholly covered by an opaque red one, and over both a hidden
// one stretched to twice its size, see-through on its left half.
class LazyPicture : public testing::Test {
  protected:
    // Declared before the run, whose end waits for the workers that decode them.
    CountedPicture covered{"covered", solid({200, 100}, Qt::blue)};
    CountedPicture cover{"cover", solid({200, 100}, Qt::red)};
    CountedPicture hidden{"hidden", halfSeeThrough(Qt::green)};
    CountedPicture other{"other", halfSeeThrough(Qt::yellow)};
    VirtualRun run;
    kit::Form form{kit::FormSettings{.name = "F", .clientSize = {200, 100}}};
    kit::Image& hiddenImage = addLayers();

    kit::Image& addLayers() {
        form.add(kit::ImageSettings{.box = {0, 0, 200, 100}, .picture = covered.picture()});
        form.add(kit::ImageSettings{.box = {0, 0, 200, 100}, .picture = cover.picture()});
        return form.add(kit::ImageSettings{.box = {100, 20, 40, 40},
                                           .picture = hidden.picture(),
                                           .stretched = true,
                                           .transparent = true,
                                           .visible = false});
    }

    // The colours drawn in the see-through and the opaque half of the hidden control's box.
    QStringList hiddenBoxColours() const {
        const QImage shown = form.render();
        return {QColor(shown.pixel(105, 40)).name(), QColor(shown.pixel(135, 40)).name()};
    }
};

TEST_F(LazyPicture, APaintDecodesWhatItShowsOnceAndNothingUnderOrHidden) {
    EXPECT_EQ(cover.decodes(), 0) << "made with the form";
    form.prepareFor(QTransform::fromScale(2, 2)); // full screen: what shows is scaled now
    EXPECT_EQ(form.render().pixel(120, 40), qRgb(255, 0, 0));
    EXPECT_EQ(form.render(QSize(400, 200)).pixel(240, 80), qRgb(255, 0, 0));
    form.render();
    handOver();
    EXPECT_EQ(cover.decodes(), 1);
    EXPECT_EQ(covered.decodes(), 0);
    EXPECT_EQ(hidden.decodes(), 0);
}

TEST_F(LazyPicture, APicturePreparedAheadIsDecodedOnAWorkerAndPaintsWithoutDecodingAgain) {
    hiddenImage.prepareAhead();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(hidden.decodes(), 1);
    EXPECT_NE(hidden.thread(), QThread::currentThread());
    EXPECT_FALSE(hidden.picture().decoded()) << "the worker's result is handed over by the event loop";

    QCoreApplication::processEvents();
    EXPECT_TRUE(hidden.picture().decoded());
    hiddenImage.setVisible(true);
    EXPECT_EQ(hiddenBoxColours(), QStringList({"#ff0000", "#00ff00"}));
    EXPECT_EQ(hidden.decodes(), 1);
}

TEST_F(LazyPicture, AResultForAControlGoneMeanwhileIsDropped) {
    auto alone =
        std::make_unique<kit::Image>(kit::ImageSettings{.box = {0, 0, 20, 20}, .picture = other.picture()});
    alone->prepareAhead();
    QThreadPool::globalInstance()->waitForDone();
    alone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(other.decodes(), 1);
    EXPECT_FALSE(other.picture().decoded());
}

TEST_F(LazyPicture, AResultForAPictureReplacedMeanwhileIsDropped) {
    hiddenImage.prepareAhead();
    QThreadPool::globalInstance()->waitForDone();
    hiddenImage.setPicture(other.picture());
    QCoreApplication::processEvents();
    hiddenImage.setVisible(true);
    EXPECT_EQ(hiddenBoxColours(), QStringList({"#ff0000", "#ffff00"}));
    EXPECT_FALSE(hidden.picture().decoded());
    EXPECT_EQ(other.decodes(), 1);
}

TEST_F(LazyPicture, AfterTheFirstPaintOnScreenHiddenPicturesAreDecodedAheadAndCoveredOnesNot) {
    form.render();
    handOver();
    EXPECT_EQ(hidden.decodes(), 0) << "drawn off-screen";

    form.show();
    QApplication::processEvents();
    handOver();
    EXPECT_EQ(hidden.decodes(), 1);
    EXPECT_NE(hidden.thread(), QThread::currentThread());
    EXPECT_TRUE(hidden.picture().decoded());
    EXPECT_EQ(covered.decodes(), 0);
    EXPECT_EQ(cover.decodes(), 1);
}

} // namespace
