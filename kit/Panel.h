// A window of its own whose whole content its owner paints, such as the hall's
// view beside the game. It never takes the keyboard focus, not even when shown,
// takes no input and paints only in Qt's own paint events, so the forms and
// their chains never notice it. It is a plain window, not a tool window, so
// the desktop lets it be moved to another screen.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace kit {

class Form;
class PanelWidget;

struct PanelSettings {
    QString caption;
    QSize clientSize;  // when first shown
    QSize minimumSize; // what resizing leaves at least
    bool resizable = true;
};

class Panel {
  public:
    // Paints the whole client area, of the given size, in client pixels.
    using Painter = std::function<void(QPainter&, QSize)>;

    explicit Panel(const PanelSettings& settings);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void setPainter(Painter painter) { painter_ = std::move(painter); }
    // The content changed: repaint when Qt next paints, never at once.
    void update();
    // Shows the window without activating it; the focus stays where it is.
    void show();
    // Shows it so, the first time right of `owner` where the screen has room,
    // else at the screen's right edge, over the owner rather than under it.
    void showBeside(Form& owner);
    void close();
    // Whether the window is on screen: false once the desktop closed it too.
    bool shown() const;

    // The Qt window, for tests and for placing it on a screen.
    QWidget& widget();

  private:
    friend class PanelWidget;
    void paint(QPainter& painter, QSize size) const;

    Painter painter_;
    bool placed_ = false;
    std::unique_ptr<PanelWidget> widget_;
};

} // namespace kit
