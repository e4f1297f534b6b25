// The toolkit's stock glyphs for a button, a green tick and a red cross, the
// same pixels on every desktop.
#pragma once

#include <QIcon>

class QStyle;

namespace kit {

enum class Glyph;

// Qt's own built-in pictures of the glyph, taken directly: asking the style
// first searches the desktop's icon themes, which costs a fifth of the start.
// Where a Qt build lacks them, the style's icon.
QIcon stockGlyph(Glyph glyph, const QStyle& style);

} // namespace kit
