#include "kit/detail/ScaledButton.h"

#include "kit/Font.h"
#include "kit/detail/SceneView.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

namespace kit {

ScaledButton::ScaledButton(const QString& caption, QRect box, QWidget& parent)
    : QPushButton(caption, &parent), box_(box) {
    setGeometry(box);
}

void ScaledButton::setScale(qreal scale) {
    scale_ = scale;
    setGeometry(SceneView{scale, {}}.toWindow(box_));
    update();
}

void ScaledButton::paintEvent(QPaintEvent* event) {
    loadFonts();
    if (scale_ == 1) {
        QPushButton::paintEvent(event);
        return;
    }
    // The style draws the button at its own size on an image of `scale_`
    // device pixels a pixel: it then takes the icon at that resolution and
    // draws text, frames and the focus frame in device pixels, as it does on
    // a dense screen.
    const qreal ratio = scale_ * devicePixelRatioF();
    QImage drawn(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    drawn.setDevicePixelRatio(ratio);
    {
        QPainter painter(&drawn);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(QPoint(), box_.size());
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
    drawn.setDevicePixelRatio(devicePixelRatioF());
    QPainter(this).drawImage(QPoint(), drawn);
}

} // namespace kit
