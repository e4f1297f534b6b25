#include "support/Golden.h"

#include <QDir>
#include <cstdlib>

namespace testing_support {

namespace {

// Anti-aliased text may differ by a shade from one font rasteriser to another.
constexpr int kChannelTolerance = 24;
constexpr double kMismatchShare = 0.002;

int channelDistance(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

QString compareWithGolden(const QImage& actual, const QString& name) {
    const QString goldenPath = QStringLiteral(GOLDEN_DIR "/") + name + QStringLiteral(".png");
    const QImage image = actual.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariable("BRANNOVIK_UPDATE_GOLDEN") == QLatin1String("1")) {
        image.save(goldenPath);
        return {};
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    QString problem;
    if (golden.isNull()) {
        problem = QStringLiteral("no golden image ") + goldenPath;
    } else if (golden.size() != image.size()) {
        problem = QStringLiteral("size %1x%2, golden %3x%4")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(golden.width())
                      .arg(golden.height());
    } else {
        qint64 mismatches = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                mismatches += channelDistance(image.pixel(x, y), golden.pixel(x, y)) > kChannelTolerance;
        if (mismatches > kMismatchShare * image.width() * image.height())
            problem = QStringLiteral("%1 pixels differ").arg(mismatches);
    }
    if (!problem.isEmpty()) {
        const QString actualPath = QDir::current().filePath(name + QStringLiteral(".actual.png"));
        image.save(actualPath);
        problem += QStringLiteral("; actual image: ") + actualPath;
    }
    return problem;
}

} // namespace testing_support
