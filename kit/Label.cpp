/*
 * Breaks a label's text into lines, shapes each into glyphs and keeps the result in lines_, so
 * that repeated paints only draw. A change of text or font size resets lines_, and the next paint
 * lays the text out again. textExtent and textFits measure afresh, with the same line breaking and
 * line height as painting.
 */
#include "kit/Label.h"

#include "kit/detail/DevicePixels.h"
#include "kit/detail/TextLayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace kit {

Label::Label(LabelSettings settings)
    : Control(std::move(settings.name), settings.box, settings.visible), text_(std::move(settings.text)),
      font_(settings.font), colour_(settings.colour), align_(settings.align),
      centreVertically_(settings.centreVertically), wrap_(settings.wrap) {}

void Label::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    lines_.reset();
    changed();
}

void Label::setFontPixels(int pixelSize) {
    if (pixelSize == font_.pixelSize)
        return;
    font_.pixelSize = pixelSize;
    lines_.reset();
    changed();
}

void Label::setColour(QColor colour) {
    if (colour == colour_)
        return;
    // The colour is set on the painter in paint and is no part of the layout, so lines_ stays
    // valid.
    colour_ = colour;
    changed();
}

namespace {

// Lines follow one another at the font's height, with no extra leading.
int lineHeight(const QFontMetrics& metrics) {
    return metrics.height();
}

// The glyphs of one line as drawText would place them, their positions taken from the baseline's start.
QList<QGlyphRun> shaped(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    // No width is set, so the whole text stays on this one line; layoutLines has already done the
    // breaking.
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return runs;
}

} // namespace

QSize Label::textExtent() const {
    loadFonts();
    const QFontMetrics metrics(font_.toQFont());
    const QStringList lines = layoutLines(text_, metrics, box().width(), wrap_);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width, int(lines.size()) * lineHeight(metrics)};
}

bool Label::textFits() const {
    const QSize extent = textExtent();
    return extent.width() <= box().width() && extent.height() <= box().height();
}

const std::vector<Label::Line>& Label::lines() const {
    if (lines_)
        return *lines_;
    // Comes before the font is made, so that measuring and shaping both use the loaded fonts.
    loadFonts();
    const QFont font = font_.toQFont();
    const QFontMetrics metrics(font);
    const QRect area = box();
    const QStringList texts = layoutLines(text_, metrics, area.width(), wrap_);
    const int lineHeight = kit::lineHeight(metrics);
    int y = area.top();
    if (centreVertically_)
        y += (area.height() - int(texts.size()) * lineHeight) / 2;
    lines_.emplace();
    for (const QString& text : texts) {
        int x = area.left();
        if (align_ != Align::Left) {
            // Negative when the line is wider than the box: at 130 in a box of 100, right
            // alignment starts 30 left of the box and centring 15.
            const int spare = area.width() - metrics.horizontalAdvance(text);
            x += align_ == Align::Centre ? spare / 2 : spare;
        }
        lines_->push_back({QPoint(x, y + metrics.ascent()), shaped(text, font)});
        y += lineHeight;
    }
    return *lines_;
}

void Label::paint(QPainter& painter) const {
    if (text_.isEmpty())
        return;
    painter.save();
    clipToDevicePixels(painter, box());
    painter.setPen(colour_);
    for (const Line& line : lines())
        for (const QGlyphRun& run : line.glyphs)
            painter.drawGlyphRun(line.baseline, run);
    painter.restore();
}

} // namespace kit
