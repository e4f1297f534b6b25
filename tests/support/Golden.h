// Comparison of a rendered image with its golden copy in tests/golden.
#pragma once

#include <QImage>
#include <QString>

namespace testing_support {

// Empty when `actual` matches golden `name` pixel for pixel, else why not; the
// actual image is then written beside the build for a look. With
// BRANNOVIK_UPDATE_GOLDEN=1 the golden copy is (re)written instead.
QString compareWithGolden(const QImage& actual, const QString& name);

} // namespace testing_support
