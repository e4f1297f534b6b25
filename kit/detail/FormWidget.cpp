#include "kit/detail/FormWidget.h"

#include "kit/Application.h"
#include "kit/Form.h"
#include "kit/detail/FormAccessible.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace kit {

namespace {

// Qt's Wayland platforms are named "wayland", "wayland-egl" and so on.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowFlags flagsFor(Frame frame) {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (frame == Frame::CloseBoxOnly)
        flags |= Qt::WindowCloseButtonHint;
    else
        flags |= Qt::Dialog;
    // On Wayland Qt draws the title bar itself, with minimise, maximise and
    // close buttons whatever the flags ask: a frame without buttons has to do
    // without the title bar too.
    if (frame == Frame::NoButtons && onWayland())
        flags |= Qt::FramelessWindowHint;
    return flags;
}

} // namespace

FormWidget::FormWidget(Form& form) : QWidget(nullptr, flagsFor(form.frame())), form_(form) {
    setWindowTitle(form.caption());
    setFixedSize(form.clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    installFormAccessibility();
}

void FormWidget::setOwner(FormWidget& owner) {
    // A Wayland compositor places every window itself, and over its owner
    // only when it knows the owner; on X11 the form places itself.
    if (!onWayland())
        return;
    winId();
    windowHandle()->setTransientParent(owner.windowHandle());
}

void FormWidget::paintEvent(QPaintEvent* event) {
    // Qt's backing store composes every repaint off-screen and shows it at
    // once, which is what a double-buffered form asks for.
    QPainter painter(this);
    form_.paint(painter, event->rect());
    Application::current().formPainted();
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    form_.keyPressed(event->key(), event->modifiers(), event->text());
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // The form decides when it closes: a request waits for the running chain.
    event->ignore();
    form_.closeRequested();
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
    if (form_.clickTargetAt(event->position().toPoint()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        form_.mouseClicked(event->position().toPoint());
}

} // namespace kit
