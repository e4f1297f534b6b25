// How a form's scene, laid out in client pixels, lies on its window: from the
// corner at scale 1 in a window, or at the largest uniform scale that fits,
// centred, in full screen. Drawing and input both go through it, so nothing
// above the kit learns the scale.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>
#include <functional>
#include <optional>

class QPainter;

namespace kit {

struct SceneView {
    qreal scale = 1;
    QPoint origin; // the scene's top-left corner on the window, in window pixels

    // The largest uniform scale at which `scene` fits `window`, centred.
    static SceneView fitting(QSize scene, QSize window);
    // The largest uniform scale at which `scene` fits `window` at its left and
    // leaves at least `stripShare` of the width free beside it; centred from
    // top to bottom.
    static SceneView fittingBeside(QSize scene, QSize window, qreal stripShare);

    bool isIdentity() const { return scale == 1 && origin.isNull(); }
    QTransform transform() const;
    // The window pixels the scene covers.
    QRect sceneArea(QSize scene) const;
    // The smallest rectangle of window pixels that holds the client pixels `client`.
    QRect toWindow(QRect client) const;
    // The smallest rectangle of client pixels that holds the window pixels `window`.
    QRect toClient(QRect window) const;
    // The client pixel under a window point, or none on the border around the scene.
    std::optional<QPoint> clientPointAt(QPointF windowPoint, QSize scene) const;
};

// Paints the window pixels `windowArea` of a window showing `scene` through
// `view`: black around the scene, and the scene by `paintScene`, given a
// painter in client pixels and the client pixels to draw.
void paintThroughView(QPainter& painter, const SceneView& view, QSize scene, QRect windowArea,
                      const std::function<void(QPainter&, QRect)>& paintScene);

} // namespace kit
