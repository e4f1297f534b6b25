// How a label breaks its text into lines.
#pragma once

#include <QStringList>

class QFontMetrics;

namespace kit {

// CR, LF and CR LF each start a new line. With `wrap`, a line that is wider
// than `width` breaks at the last blank that keeps it within the width; a
// single word wider than the box stays whole on its own line. Blanks at a
// break vanish; all other blanks are kept as they stand.
QStringList layoutLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap);

} // namespace kit
