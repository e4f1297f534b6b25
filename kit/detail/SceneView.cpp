/*
 * Places a scene on its window with one uniform scale and an offset, and maps both ways between
 * client pixels and window pixels. The two factories choose scale and origin; drawing then goes
 * through transform() and toWindow(), input through clientPointAt(). paintThroughView() maps the
 * requested window area back to client pixels, so that only that part of the scene is asked for.
 */
#include "kit/detail/SceneView.h"

#include "kit/detail/DevicePixels.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace kit {

SceneView SceneView::fitting(QSize scene, QSize window) {
    // An empty side would mean a division by zero or a scale of 0, by which toClient() divides;
    // the default view is used instead.
    if (scene.isEmpty() || window.isEmpty() || scene == window)
        return {};
    // 800x600 in 1920x1080: min(2.4, 1.8) gives 1.8, which covers 1440x1080 and puts the origin at
    // (240, 0).
    const qreal scale =
        std::min(qreal(window.width()) / scene.width(), qreal(window.height()) / scene.height());
    const SceneView sized{scale, {}};
    const QSize covered = sized.sceneArea(scene).size();
    return {scale, QPoint((window.width() - covered.width()) / 2, (window.height() - covered.height()) / 2)};
}

SceneView SceneView::fittingBeside(QSize scene, QSize window, qreal stripShare) {
    if (scene.isEmpty() || window.isEmpty())
        return {};
    const qreal scale =
        std::min(window.width() * (1 - stripShare) / scene.width(), qreal(window.height()) / scene.height());
    const QSize covered = SceneView{scale, {}}.sceneArea(scene).size();
    return {scale, QPoint(0, (window.height() - covered.height()) / 2)};
}

QTransform SceneView::transform() const {
    // A point is scaled first and moved second, so the origin stays in window pixels.
    return QTransform::fromTranslate(origin.x(), origin.y()).scale(scale, scale);
}

QRect SceneView::sceneArea(QSize scene) const {
    return toWindow(QRect(QPoint(), scene));
}

QRect SceneView::toWindow(QRect client) const {
    return deviceRect(transform(), client);
}

QRect SceneView::toClient(QRect window) const {
    // Edges round outwards: at scale 1.8 and origin 0, window pixels 1..10 span 0.56 to 6.1, which
    // gives client pixels 0..6.
    const auto low = [this](int at, int from) { return int(std::floor((at - from) / scale)); };
    const auto high = [this](int at, int from) { return int(std::ceil((at - from) / scale)); };
    return QRect(QPoint(low(window.left(), origin.x()), low(window.top(), origin.y())),
                 QPoint(high(window.left() + window.width(), origin.x()) - 1,
                        high(window.top() + window.height(), origin.y()) - 1));
}

std::optional<QPoint> SceneView::clientPointAt(QPointF windowPoint, QSize scene) const {
    const QPoint windowPixel(int(std::floor(windowPoint.x())), int(std::floor(windowPoint.y())));
    if (!sceneArea(scene).contains(windowPixel))
        return std::nullopt;
    // Drawing rounds edges to the nearest pixel: a window pixel shows the
    // client pixel under its centre.
    const QPointF client = (QPointF(windowPixel) + QPointF(0.5, 0.5) - QPointF(origin)) / scale;
    // The area's edges are rounded, so the centre of an outermost pixel can fall just outside the
    // scene; clamping takes the nearest client pixel.
    const QRect inScene(QPoint(), scene);
    return QPoint(std::clamp(int(std::floor(client.x())), inScene.left(), inScene.right()),
                  std::clamp(int(std::floor(client.y())), inScene.top(), inScene.bottom()));
}

void paintThroughView(QPainter& painter, const SceneView& view, QSize scene, QRect windowArea,
                      const std::function<void(QPainter&, QRect)>& paintScene) {
    const QRect sceneArea = view.sceneArea(scene);
    for (const QRect& border : QRegion(windowArea).subtracted(sceneArea))
        painter.fillRect(border, Qt::black);
    const QRect drawn = windowArea.intersected(sceneArea);
    if (drawn.isEmpty())
        return;
    painter.save();
    // The clip is in window pixels, so it must be set before the view's transform. It also cuts
    // off what toClient() adds by rounding outwards.
    painter.setClipRect(drawn, Qt::IntersectClip);
    painter.setTransform(view.transform(), true);
    paintScene(painter, view.toClient(drawn).intersected(QRect(QPoint(), scene)));
    painter.restore();
}

} // namespace kit
