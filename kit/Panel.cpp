/*
 * Drives a separate window whose content comes from a painter callback. The widget lives as long
 * as the panel, and closing only hides it, so showing it again needs no new window.
 */
#include "kit/Panel.h"

#include "kit/Form.h"
#include "kit/detail/FrameExtents.h"
#include "kit/detail/FramePlacement.h"
#include "kit/detail/PanelWidget.h"

#include <QScreen>
#include <QWidget>

namespace kit {

Panel::Panel(const PanelSettings& settings)
    : widget_(std::make_unique<PanelWidget>(*this, settings.caption)) {
    if (settings.resizable) {
        widget_->resize(settings.clientSize);
        widget_->setMinimumSize(settings.minimumSize);
    } else {
        widget_->setFixedSize(settings.clientSize);
    }
}

Panel::~Panel() = default;

void Panel::update() {
    widget_->update();
}

void Panel::show() {
    widget_->show();
}

void Panel::showBeside(Form& owner) {
    QWidget& form = owner.widget();
    // Placed once, so later calls leave the window where the user moved it. Without a screen
    // placed_ stays false, and the next call tries again.
    if (!placed_ && form.screen()) {
        placed_ = true;
        const QPoint frameOrigin = besideFrameOrigin(form.screen()->availableGeometry(), form.frameGeometry(),
                                                     widget_->size(), frameExtents(*widget_));
        const QMargins frame = frameExtents(*widget_);
        // setGeometry takes the client area without the frame. A frame origin of (500, 100) with
        // margins of 8 left and 30 top puts the client area at (508, 130).
        widget_->setGeometry(QRect(frameOrigin + QPoint(frame.left(), frame.top()), widget_->size()));
    }
    show();
}

void Panel::close() {
    widget_->hide();
}

bool Panel::shown() const {
    return widget_->isVisible();
}

QWidget& Panel::widget() {
    return *widget_;
}

void Panel::paint(QPainter& painter, QSize size) const {
    if (painter_)
        painter_(painter, size);
}

} // namespace kit
