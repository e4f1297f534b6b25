// The hall's texts on the big screen: Liberation Sans, one line each.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace hall {

// The hall's font at `pixelSize`, rounded to whole pixels and at least one.
QFont hallFont(qreal pixelSize, bool bold = false);

// One line of plain text in `box`, cut with an ellipsis where it does not fit.
void drawLine(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
              Qt::Alignment align, const QString& text);

// The room code as the big screen writes it, read aloud and typed in two
// halves: six digits as «482 913»; any other code as it is.
QString spacedRoomCode(const QString& code);

} // namespace hall
