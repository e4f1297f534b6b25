/*
 * Builds the hall's font, fits a text to its box and splits room codes, in free functions that
 * keep no state of their own.
 */
#include "hall/HallText.h"

#include "kit/Font.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace hall {

QFont hallFont(qreal pixelSize, bool bold) {
    kit::loadFonts();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    return font;
}

void drawLine(QPainter& painter, const QRectF& box, const QFont& font, const QColor& colour,
              Qt::Alignment align, const QString& text) {
    painter.setFont(font);
    painter.setPen(colour);
    // Measured for the painter's own device, so the cut matches the resolution the text is drawn
    // at.
    const QString shown = QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, int(align | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

QString spacedRoomCode(const QString& code) {
    constexpr qsizetype kDigits = 6;
    // Only the length is tested: six characters of whatever kind are split.
    if (code.size() != kDigits)
        return code;
    return code.first(kDigits / 2) + QLatin1Char(' ') + code.sliced(kDigits / 2);
}

} // namespace hall
