#include "kit/detail/PanelWidget.h"

#include "kit/Panel.h"

#include <QPainter>

namespace kit {

PanelWidget::PanelWidget(Panel& panel, const QString& caption)
    : QWidget(nullptr, Qt::Window | Qt::WindowDoesNotAcceptFocus), panel_(panel) {
    setWindowTitle(caption);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Closing it, or leaving it open, has no say in when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    panel_.paint(painter, size());
}

} // namespace kit
