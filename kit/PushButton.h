// A real push button of a form, drawn by the desktop's style: it takes the
// focus, Tab moves between buttons, Enter and Space press the focused one.
#pragma once

#include "kit/Font.h"

#include <QRect>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace kit {

class ScaledButton;

enum class Glyph { Ok, Abort };

struct PushButtonSettings {
    QString name;
    QRect box;
    QString caption;
    Glyph glyph = Glyph::Ok;
    bool isDefault = false;
    Font font;
};

class PushButton {
  public:
    PushButton(const PushButtonSettings& settings, QWidget& parent);

    QPushButton& widget();
    // Draws the button `scale` times as large, on a form drawn at that scale.
    void setScale(qreal scale);
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

  private:
    ScaledButton* button_; // owned by the parent widget
    std::function<void()> onClick_;
};

} // namespace kit
