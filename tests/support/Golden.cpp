/*
 * Compares a rendered image with the PNG stored under the same name and describes the difference
 * in words; an empty result means that they match. With the update variable set to 1 it overwrites
 * the stored image instead and compares nothing. On a mismatch the render is saved too, so that
 * both can be viewed.
 */
#include "support/Golden.h"

#include <QDir>

namespace testing_support {

QString compareWithGolden(const QImage& actual, const QString& name) {
    const QString goldenPath = QStringLiteral(GOLDEN_DIR "/") + name + QStringLiteral(".png");
    // Both images are brought to the same format without alpha, so pixel values can be compared
    // directly.
    const QImage image = actual.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariable("BRANNOVIK_UPDATE_GOLDEN") == QLatin1String("1")) {
        image.save(goldenPath);
        return {};
    }
    // The fonts are embedded and the off-screen platform draws them the same
    // everywhere, so a render matches its golden copy pixel for pixel.
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    QString problem;
    // A golden file that is missing or cannot be read loads as a null image.
    if (golden.isNull()) {
        problem = QStringLiteral("no golden image ") + goldenPath;
    } else if (golden.size() != image.size()) {
        problem = QStringLiteral("size %1x%2, golden %3x%4")
                      .arg(image.width())
                      .arg(image.height())
                      .arg(golden.width())
                      .arg(golden.height());
    } else {
        // The count goes on after the first difference, while `first` is set just once, when the
        // count is still 0: the topmost differing row, and its leftmost pixel.
        qint64 mismatches = 0;
        QPoint first;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != golden.pixel(x, y) && mismatches++ == 0)
                    first = QPoint(x, y);
        // The mask drops the alpha byte, which leaves six hex digits: pure red prints as ff0000.
        if (mismatches > 0)
            problem = QStringLiteral("%1 pixels differ, the first at %2,%3: #%4, golden #%5")
                          .arg(mismatches)
                          .arg(first.x())
                          .arg(first.y())
                          .arg(image.pixel(first) & 0xffffff, 6, 16, QLatin1Char('0'))
                          .arg(golden.pixel(first) & 0xffffff, 6, 16, QLatin1Char('0'));
    }
    if (!problem.isEmpty()) {
        // Goes to the current directory, not beside the golden image, and replaces the file of an
        // earlier failure.
        const QString actualPath = QDir::current().filePath(name + QStringLiteral(".actual.png"));
        image.save(actualPath);
        problem += QStringLiteral("; actual image: ") + actualPath;
    }
    return problem;
}

} // namespace testing_support
