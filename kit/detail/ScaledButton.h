// A push button that can be drawn larger as a whole: frame, focus frame, font
// and icon together, each at the device's resolution, as the desktop's style
// draws the button at its own size.
#pragma once

#include <QPushButton>
#include <QRect>

namespace kit {

class ScaledButton : public QPushButton {
  public:
    ScaledButton(const QString& caption, QRect box, QWidget& parent);

    // Places the button at `scale` times its box and draws it that much larger.
    void setScale(qreal scale);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect box_;
    qreal scale_ = 1;
};

} // namespace kit
