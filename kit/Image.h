// A picture control: draws its picture at natural size from the box's top-left
// corner, or stretched to the box; a transparent one leaves every pixel of the
// picture's bottom-left colour undrawn.
#pragma once

#include "kit/Control.h"
#include "kit/Picture.h"

#include <QTransform>
#include <memory>

namespace kit {

struct ImageSettings {
    QString name;
    QRect box;
    Picture picture;
    bool stretched = false;
    bool transparent = false;
    bool visible = true;
};

class Image : public Control {
  public:
    explicit Image(ImageSettings settings);

    const QString& pictureSource() const { return picture_.source(); }

    void setPicture(const Picture& picture);
    // Reads a bitmap file; on failure the old picture stays and the error propagates.
    void loadFromFile(const QString& path);

    void paint(QPainter& painter) const override;
    QRect opaqueArea() const override;
    // Scales the picture for drawing under `device` (client to device pixels)
    // before its first paint there: at once when it shows `now`, else on a
    // worker thread, so that no step waits for a picture it does not show.
    // A picture not yet decoded waits until it shows or is prepared ahead.
    void prepareFor(const QTransform& device, bool now) const override;
    // Decodes and prepares the picture on a worker thread, and scales it for
    // the view it was last prepared for, for a control about to show it.
    void prepareAhead() const override;

  private:
    bool stretched_;
    bool transparent_;
    Picture picture_;
    mutable QImage prepared_; // see kit::preparedPicture; made when first needed
    mutable QTransform device_;
    // Worker threads' results reach the control only while it lives.
    std::shared_ptr<const Image*> self_ = std::make_shared<const Image*>(this);

    QSize preparedSize() const;
    const QImage& prepared() const;
    // The device pixels the prepared picture covers under `device`.
    QRect deviceTarget(const QTransform& device) const;
};

} // namespace kit
