// A text label: a fixed box, no background, the text drawn literally (an
// ampersand is an ampersand) and clipped to the box.
#pragma once

#include "kit/Control.h"
#include "kit/Font.h"

#include <QColor>
#include <QGlyphRun>
#include <optional>
#include <vector>

namespace kit {

enum class Align { Left, Centre, Right };

struct LabelSettings {
    QString name;
    QRect box;
    QString text;
    Font font;
    QColor colour = Qt::black;
    Align align = Align::Left;
    bool centreVertically = false;
    bool wrap = false;
    bool visible = true;
};

class Label : public Control {
  public:
    explicit Label(LabelSettings settings);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const Font& font() const { return font_; }
    void setFontPixels(int pixelSize);
    QColor colour() const { return colour_; }
    void setColour(QColor colour);
    // The room the text takes when drawn: the widest line's width and the
    // height of all its lines, laid out as paint() lays them out.
    QSize textExtent() const;
    // Whether the text shows whole when drawn: its extent within the box.
    bool textFits() const;

    void paint(QPainter& painter) const override;

  private:
    struct Line {
        QPoint baseline;
        QList<QGlyphRun> glyphs; // shaped once, relative to the baseline's start
    };
    // Where each line of the text goes, worked out at the first paint after a change.
    const std::vector<Line>& lines() const;

    QString text_;
    Font font_;
    QColor colour_;
    Align align_;
    bool centreVertically_;
    bool wrap_;
    mutable std::optional<std::vector<Line>> lines_;
};

} // namespace kit
