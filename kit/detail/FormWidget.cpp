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
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <utility>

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

SceneView FormWidget::viewOn(QSize window) const {
    if (fullScreen_)
        return form_.fullScreenView(window);
    return {scale_, {}};
}

SceneView FormWidget::intendedView() const {
    return viewOn(shownScreen()->geometry().size());
}

QTransform FormWidget::deviceTransform() const {
    const qreal ratio = devicePixelRatioF();
    return view().transform() * QTransform::fromScale(ratio, ratio);
}

QRect FormWidget::windowArea(QRect client) const {
    const QRect area = view().toWindow(client);
    // Controls round their edges in device pixels; where those are not whole
    // window pixels an edge may fall in the next window pixel.
    const bool exact = view().isIdentity() && devicePixelRatioF() == std::round(devicePixelRatioF());
    return (exact ? area : area.adjusted(-1, -1, 1, 1)).intersected(rect());
}

void FormWidget::setScale(qreal scale) {
    scale_ = scale;
    setFixedSize(SceneView{scale, {}}.sceneArea(form_.clientSize()).size());
}

QScreen* FormWidget::shownScreen() const {
    if (QScreen* own = screen())
        return own;
    return QGuiApplication::primaryScreen();
}

void FormWidget::showFullScreenOn(QScreen* screen) {
    if (!fullScreen_)
        windowGeometry_ = geometry();
    fullScreen_ = true;
    winId();
    if (screen)
        windowHandle()->setScreen(screen);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Without a window manager nobody else would make the window cover the screen.
    setGeometry(shownScreen()->geometry());
    showFullScreen();
    connect(windowHandle(), &QWindow::screenChanged, this, &FormWidget::followScreen, Qt::UniqueConnection);
}

void FormWidget::showInWindow() {
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    showNormal();
    setScale(scale_);
    setGeometry(windowGeometry_);
}

void FormWidget::followScreen() {
    if (!fullScreen_)
        return;
    setGeometry(shownScreen()->geometry());
    // Back in a window, it comes back on this screen, not where the old one was.
    windowGeometry_.moveCenter(shownScreen()->availableGeometry().center());
}

void FormWidget::paintEvent(QPaintEvent* event) {
    // Qt's backing store composes every repaint off-screen and shows it at
    // once, which is what a double-buffered form asks for.
    QPainter painter(this);
    if (fullScreen_)
        form_.paintFullScreen(painter, size(), event->rect());
    else
        paintThroughView(painter, view(), form_.clientSize(), event->rect(),
                         [this](QPainter& scene, QRect area) { form_.paint(scene, area); });
    Application::current().formPainted();
    if (!std::exchange(painted_, true))
        form_.prepareHiddenAhead();
}

void FormWidget::resizeEvent(QResizeEvent*) {
    form_.prepareFor(deviceTransform());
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
    const std::optional<QPoint> at = view().clientPointAt(event->position(), form_.clientSize());
    if (at && form_.clickTargetAt(*at))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QPoint> at = view().clientPointAt(event->position(), form_.clientSize()))
        form_.mouseClicked(*at);
}

} // namespace kit
