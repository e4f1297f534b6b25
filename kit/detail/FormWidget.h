// The Qt window of a form: paints the form's controls itself, through the
// view that scales them in full screen, and hands input and close requests to
// the form.
#pragma once

#include "kit/detail/SceneView.h"

#include <QRect>
#include <QWidget>

class QScreen;

namespace kit {

class Form;

class FormWidget : public QWidget {
  public:
    explicit FormWidget(Form& form);

    Form& form() const { return form_; }
    // Makes this window a child of `owner`'s for the desktop, before it is shown.
    void setOwner(FormWidget& owner);

    // How the scene lies on the window as it is now.
    SceneView view() const { return viewOn(size()); }
    // How it will lie once the window has the size it asked for: full screen
    // may take the window manager a moment.
    SceneView intendedView() const;
    // The transform from client pixels to the device pixels of the window.
    QTransform deviceTransform() const;
    // The window pixels to repaint for the client pixels `client`.
    QRect windowArea(QRect client) const;

    // A window at a fixed `scale`, its size the client area's times the scale.
    void setScale(qreal scale);
    // Fills `screen` (or the window's own screen when null) with the window,
    // lifting its fixed size, which window managers refuse full screen to.
    void showFullScreenOn(QScreen* screen);
    // Back to a window of the fixed size, where it was before full screen.
    void showInWindow();
    bool fullScreen() const { return fullScreen_; }
    // The screen the window stands on.
    QScreen* shownScreen() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    SceneView viewOn(QSize window) const;
    // A window that the system moved to another screen fills that one.
    void followScreen();

    Form& form_;
    qreal scale_ = 1;
    bool fullScreen_ = false;
    bool painted_ = false;
    QRect windowGeometry_;
};

} // namespace kit
