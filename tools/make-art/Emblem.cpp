/*
 * Paints the emblem in layers, each covering part of the one before: halo and rim, disc, bulbs,
 * orbits, core, title. Layer sizes are mostly fractions of one radius, while pen widths and the
 * bulb and electron spots are fixed in pixels. The helpers change the painter's pen and brush
 * freely, so each sets what it needs, and drawEmblem restores the caller's state at the end.
 */
#include "Emblem.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>

namespace art {

namespace {

const QString title = QStringLiteral("БРАННОВИК");
const QColor rimLight(178, 128, 255);
const QColor rimDark(70, 30, 150);

// Fractions of the emblem's radius.
constexpr qreal discRadius = 0.915;
// The halo reaches past the nominal diameter: with a radius of 135 it extends 175.5 from the
// centre, so a caller needs that much room to show it whole.
constexpr qreal haloRadius = 1.3;
constexpr qreal orbitLong = 0.83;
constexpr qreal orbitShort = 0.29;
constexpr qreal coreRadius = 0.44;
constexpr qreal titleWidth = 1.74;

constexpr int bulbCount = 28;

struct Orbit {
    qreal angle;
    QColor colour;
    qreal electronAt; // degrees along the orbit
};

// An ellipse looks the same after half a turn, so tilts of 0, 60 and 120 degrees spread the three
// orbits evenly.
const std::array<Orbit, 3> orbits{{
    {0, QColor(90, 225, 255), 135},
    {60, QColor(255, 210, 70), 30},
    {120, QColor(160, 255, 130), 290},
}};

void fillCircle(QPainter& painter, QPointF centre, qreal radius, const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

void drawHaloAndRim(QPainter& painter, QPointF centre, qreal radius) {
    QRadialGradient halo(centre, radius * haloRadius);
    QColor faded = rimLight;
    faded.setAlpha(0);
    QColor soft = rimLight;
    soft.setAlpha(90);
    halo.setColorAt(0, soft);
    // The halo holds its strength up to the rim, at 1/1.3 or about 0.77 of its own radius, and
    // fades only outside it.
    halo.setColorAt(1 / haloRadius, soft);
    halo.setColorAt(1, faded);
    fillCircle(painter, centre, radius * haloRadius, halo);

    QLinearGradient rim(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
    rim.setColorAt(0, rimLight);
    rim.setColorAt(1, rimDark);
    fillCircle(painter, centre, radius, rim);
}

void drawDisc(QPainter& painter, QPointF centre, qreal radius) {
    const qreal r = radius * discRadius;
    // The focal point is shifted up and to the left, so the disc seems lit from there. The shift
    // is about 0.46 of r, which keeps it inside the circle.
    QRadialGradient disc(centre, r, centre - QPointF(r * 0.3, r * 0.35));
    disc.setColorAt(0, QColor(240, 70, 210));
    disc.setColorAt(1, QColor(118, 8, 104));
    fillCircle(painter, centre, r, disc);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(52, 14, 92), 2.5));
    painter.drawEllipse(centre, r, r);
}

// Small lamps around the rim, like the lights of a studio sign.
void drawBulbs(QPainter& painter, QPointF centre, qreal radius) {
    // Midway between the disc's edge and the outer rim: for a radius of 135, about 129.3.
    const qreal ring = radius * (1 + discRadius) / 2;
    for (int i = 0; i < bulbCount; ++i) {
        const qreal a = qDegreesToRadians(360.0 * i / bulbCount);
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * ring;
        QRadialGradient bulb(at, 3.2);
        bulb.setColorAt(0, Qt::white);
        bulb.setColorAt(0.5, QColor(255, 215, 250));
        bulb.setColorAt(1, QColor(255, 215, 250, 0));
        fillCircle(painter, at, 3.2, bulb);
    }
}

void drawOrbits(QPainter& painter, QPointF centre, qreal radius) {
    const qreal rx = radius * orbitLong;
    const qreal ry = radius * orbitShort;
    for (const Orbit& orbit : orbits) {
        painter.save();
        // Moving the origin to the centre and rotating lets each orbit be drawn as an upright
        // ellipse at zero. The save and restore around it keep the tilts from adding up.
        painter.translate(centre);
        painter.rotate(orbit.angle);
        QColor glow = orbit.colour;
        glow.setAlpha(70);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(glow, 7));
        painter.drawEllipse(QPointF(), rx, ry);
        painter.setPen(QPen(orbit.colour, 2.5));
        painter.drawEllipse(QPointF(), rx, ry);

        const qreal a = qDegreesToRadians(orbit.electronAt);
        // Found in the tilted frame, so the electron sits on its orbit whatever the angle. With y
        // pointing down, 135 degrees on the untilted orbit lies left of and below the centre.
        const QPointF electron(rx * std::cos(a), ry * std::sin(a));
        QRadialGradient spot(electron, 7);
        spot.setColorAt(0, Qt::white);
        spot.setColorAt(0.45, orbit.colour);
        glow.setAlpha(0);
        spot.setColorAt(1, glow);
        fillCircle(painter, electron, 7, spot);
        painter.restore();
    }
}

// core is taken by value because its alpha is lowered step by step for the outer stops; the
// caller's colour is untouched.
void drawCore(QPainter& painter, QPointF centre, qreal radius, QColor core) {
    const qreal r = radius * coreRadius;
    QRadialGradient glow(centre, r);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(0.22, core);
    core.setAlpha(110);
    glow.setColorAt(0.55, core);
    core.setAlpha(0);
    glow.setColorAt(1, core);
    fillCircle(painter, centre, r, glow);
}

// The title as outlines, sized to span the disc, with a dark edge and a drop shadow so
// it reads over the bright core.
void drawTitle(QPainter& painter, QPointF centre, qreal radius, const QString& fontFamily) {
    QFont font(fontFamily);
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath probe;
    probe.addText(0, 0, font, title);
    // The title is measured at 100 pixels and scaled in proportion. For a radius of 135 the target
    // width is 234.9, so a probe 600 wide gives 39.15, cut to 39.
    font.setPixelSize(int(100 * radius * titleWidth / probe.boundingRect().width()));

    QPainterPath path;
    path.addText(0, 0, font, title);
    // Centres the drawn outlines by their bounds, since addText places text by its baseline.
    path.translate(centre - path.boundingRect().center());

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(path.translated(2, 3));
    // The 5-pixel stroke straddles the outline; the white fill painted afterwards covers its inner
    // half and leaves about 2.5 pixels of dark edge outside the letters.
    painter.setPen(QPen(QColor(46, 0, 60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path);
}

} // namespace

void drawEmblem(QPainter& painter, QPointF centre, qreal diameter, QColor core, const QString& fontFamily) {
    const qreal radius = diameter / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawHaloAndRim(painter, centre, radius);
    drawDisc(painter, centre, radius);
    drawBulbs(painter, centre, radius);
    drawOrbits(painter, centre, radius);
    drawCore(painter, centre, radius, core);
    drawTitle(painter, centre, radius, fontFamily);
    painter.restore();
}

} // namespace art
