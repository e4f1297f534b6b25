// Something drawn on a form: a box in client pixels, visible or not.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QPainter;
class QTransform;

namespace kit {

class Form;

class Control {
  public:
    Control(QString name, QRect box, bool visible) : name_(std::move(name)), box_(box), visible_(visible) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return name_; }
    QRect box() const { return box_; }
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // A control with a click handler takes mouse clicks and shows a hand
    // pointer, only while `condition` holds when one is given.
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
    void setClickableWhile(std::function<bool()> condition) { clickableWhile_ = std::move(condition); }
    bool clickable() const { return onClick_ && (!clickableWhile_ || clickableWhile_()); }
    void click() const {
        if (onClick_)
            onClick_();
    }

    // Draws the control; the painter is clipped to the area being repainted.
    virtual void paint(QPainter& painter) const = 0;
    // The part of the box whose every pixel `paint` covers, hiding what lies under it.
    virtual QRect opaqueArea() const { return {}; }
    // Makes ready what drawing under `device` (client to device pixels) needs:
    // at once when the control shows `now`, else before it is likely to show.
    virtual void prepareFor(const QTransform& device, bool now) const {
        (void)device;
        (void)now;
    }
    // Makes ready, on a worker thread, what showing the control needs, for a
    // control about to show.
    virtual void prepareAhead() const {}

    void attach(Form& form) { form_ = &form; }

  protected:
    // Something visible changed: the form repaints the box when it is next idle
    // and tells its reading order.
    void changed();

  private:
    QString name_;
    QRect box_;
    bool visible_;
    Form* form_ = nullptr;
    std::function<void()> onClick_;
    std::function<bool()> clickableWhile_;
};

} // namespace kit
