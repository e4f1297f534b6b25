// A window: a fixed client area whose pictures and labels are drawn in
// stacking order, a key handler, never-drawn menu shortcuts and real push
// buttons. Forced repaints (`repaint`) happen at once.
#pragma once

#include "kit/Image.h"
#include "kit/Label.h"
#include "kit/MenuItem.h"
#include "kit/PushButton.h"
#include "kit/ReadingOrder.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTransform>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QPainter;
class QScreen;
class QWidget;

namespace kit {

class FormWidget;
struct SceneView;

enum class Frame {
    CloseBoxOnly, // narrow caption with a close box; no minimise or maximise box
    NoButtons,    // caption without any buttons
};

struct FormSettings {
    QString name;
    QString caption;
    QSize clientSize;
    Frame frame = Frame::CloseBoxOnly;
    QColor background = Qt::black;
};

class Form {
  public:
    explicit Form(FormSettings settings);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return settings_.name; }
    const QString& caption() const { return settings_.caption; }
    QSize clientSize() const { return settings_.clientSize; }
    Frame frame() const { return settings_.frame; }

    // Controls in stacking order: each added one lies over those before it.
    Image& add(ImageSettings settings);
    Label& add(LabelSettings settings);
    MenuItem& add(MenuItemSettings settings);
    // A real push button over all pictures and labels; tab order is the order
    // added, and a form with buttons is no tab stop itself.
    PushButton& add(const PushButtonSettings& settings);

    using Controls = std::vector<std::unique_ptr<Control>>;
    const Controls& controls() const { return controls_; }
    // What a screen reader reads of the form.
    ReadingOrder& readingOrder() { return readingOrder_; }
    const ReadingOrder& readingOrder() const { return readingOrder_; }

    // Tells a screen reader that `lead` and the texts of `labels` have
    // appeared, as one announcement; each label reads as the reading order
    // reads it ("A: ..." for an answer). Nothing is drawn and the keyboard
    // focus stays; without a screen reader, nothing happens at all.
    void announce(const QString& lead, std::initializer_list<const Label*> labels = {});
    void announce(std::initializer_list<const Label*> labels) { announce(QString(), labels); }

    // Handler of character keys that no shortcut took, typed without Ctrl or Alt.
    void setKeyHandler(std::function<void(QChar)> handler) { keyHandler_ = std::move(handler); }
    // Closing the main form ends the run.
    void setMain(bool main) { main_ = main; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool shown() const { return shown_; }
    void setIcon(const QIcon& icon);
    // Whether every repaint is composed off-screen and then shown at once. Qt's
    // backing store already double-buffers every widget, so the flag is kept for
    // the window description and changes nothing drawn.
    void setDoubleBuffered(bool on) { doubleBuffered_ = on; }
    bool doubleBuffered() const { return doubleBuffered_; }

    // Shows the form; the first time, centred on its screen.
    void show();
    // The screen the form is shown and made full screen on, by the name the
    // system gives it (see kit/Screens.h); by default the primary screen.
    void setScreen(const QString& name) { screenName_ = name; }
    // Full screen: the window fills its screen, and the scene is drawn at the
    // largest uniform scale that fits, centred, with black around it. Back in
    // a window, the form has its old place and size. On the main form F11
    // switches between the two and Esc leaves full screen, as keys that wait
    // for the running chain; under a modal form F11 waits for it to close.
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    // Client pixels to window pixels as the form is shown, or will be once
    // the desktop has given it the size it asked for.
    qreal scale() const;
    // Shows this form over `owner` and returns when it has closed. The owner
    // takes no input meanwhile and is the active window again afterwards.
    void showModal(Form& owner);
    void close();

    // Repaints the whole client area now.
    void repaint();
    // Repaints the box of `control` now, with every layer that overlaps it.
    void repaint(const Control& control);
    // Something in `area` changed: repaint it when idle.
    void invalidate(QRect area);
    // Tests watch forced repaints: `control` is null for the whole form.
    void setRepaintListener(std::function<void(const Control*)> listener) {
        repaintListener_ = std::move(listener);
    }

    // Draws the controls that meet `area`.
    void paint(QPainter& painter, QRect area) const;
    // The client area as drawn now, without real buttons, at `devicePixelRatio`
    // device pixels per client pixel.
    QImage render(qreal devicePixelRatio = 1) const;
    // The form as drawn now in full screen on a screen of `screen` size.
    QImage render(QSize screen) const;
    // Paints the window pixels `area` of the form full screen on `screen`.
    void paintFullScreen(QPainter& painter, QSize screen, QRect area) const;
    // In full screen, a strip right of the scene, painted by `paint` given the
    // strip's window pixels; the scene moves to the left, as large as leaves a
    // quarter of the screen's width to the strip. In a window nothing changes.
    void setSidePanel(std::function<void(QPainter&, QRect)> paint);
    // Something in the strip changed: repaint it when idle.
    void updateSidePanel();
    // In full screen, a picture over the whole window, scene and side panel
    // alike, painted by `paint` given the window's pixels; null takes it
    // away. Either way the window is repainted at once. While it is up,
    // clicks reach no control; keys go on as before. In a window nothing changes.
    void setCover(std::function<void(QPainter&, QRect)> paint);
    // Scales the pictures for drawing under `device` now rather than at their
    // first paint, which may fall in a step whose time is counted.
    void prepareFor(const QTransform& device) const;
    // After the form's first paint: the pictures of its hidden controls are
    // made ready on a worker thread, so that showing one later costs no step
    // a decoding. Covered ones wait (the won screen's backgrounds).
    void prepareHiddenAhead() const;

    // Input from the desktop, queued as events of the event loop. On a form
    // with a close box, Alt+F4 is a close request.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void closeRequested();
    void mouseClicked(QPoint at);
    // The control a click at `at` reaches now: the topmost visible clickable
    // one, and none while the form takes no input, is covered or a chain runs
    // (unlike a key, a click that comes then is not kept for later). The
    // pointer shows a hand over it.
    const Control* clickTargetAt(QPoint at) const;

    QWidget& widget();
    // How the scene lies full screen on a screen of `screen` size (kit's own).
    SceneView fullScreenView(QSize screen) const;

  private:
    // The window pixels of the side panel's strip when the scene lies by `view`.
    QRect sidePanelArea(const SceneView& view, QSize screen) const;
    void handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void place(const Form* owner);
    // The topmost visible control that hides all of `area`, or none (end).
    Controls::const_iterator coverOf(QRect area) const;
    // The screen the form is first shown on: the one named, else the primary one.
    QScreen* chosenScreen() const;
    // A full-screen key that came while a modal form was up.
    void holdFullScreenKey() { fullScreenKeyHeld_ = !fullScreenKeyHeld_; }

    FormSettings settings_;
    Controls controls_;
    ReadingOrder readingOrder_; // outlives the window, whose accessible face listens to it
    std::vector<std::unique_ptr<MenuItem>> menu_;
    std::vector<std::unique_ptr<PushButton>> buttons_;
    std::function<void(QChar)> keyHandler_;
    std::function<void(const Control*)> repaintListener_;
    std::function<void(QPainter&, QRect)> sidePanel_;
    std::function<void(QPainter&, QRect)> cover_;
    std::unique_ptr<FormWidget> widget_;
    Form* modalOwner_ = nullptr; // while shown modally over it
    QString screenName_;
    bool main_ = false;
    bool enabled_ = true;
    bool shown_ = false;
    bool doubleBuffered_ = false;
    bool fullScreen_ = false;
    bool fullScreenKeyHeld_ = false;
};

} // namespace kit
