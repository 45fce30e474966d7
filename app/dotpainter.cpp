/*
 * Maps the shared dot geometry, given in device pixels, onto a Qt window. repaintrect turns a set
 * of changed dots into a logical-pixel rectangle for repainting. paintdots draws the dots under an
 * inverse scale, so that each square lands on whole device pixels.
 */
#include "app/dotpainter.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <cmath>

#include "presentation/layout.h"
#include "windows/controls.h"

namespace app {

namespace {

QRect qdevice(const presentation::Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

}  // namespace

QRect repaintrect(const presentation::DotGeometry& geometry,
                  const display::DotGrid::ChangeSet& dots) {
    const presentation::Rect r = geometry.around(dots);
    // An empty rectangle from around() means none of the changed dots shows, so nothing is
    // repainted.
    if (r.width == 0 || r.height == 0) return {};
    const double s = geometry.scale;
    // Floor on the top-left and ceil on the bottom-right make the logical rectangle cover every
    // device pixel. Example at scale 1.5: device left 3 and right 10 give logical left 2 and
    // ceil(6.67) minus 1, that is 6.
    const int left = static_cast<int>(std::floor(r.left / s));
    const int top = static_cast<int>(std::floor(r.top / s));
    return QRect(QPoint(left, top), QPoint(static_cast<int>(std::ceil(r.right() / s)) - 1,
                                           static_cast<int>(std::ceil(r.bottom() / s)) - 1));
}

void paintdots(QPainter& painter, const presentation::DotGeometry& geometry,
               const display::DotGrid& grid, const QRect& area) {
    const double s = geometry.scale;
    // Whole device pixels from here on: the painter's own scaling is taken back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The 1/s world transform cancels the painter's device pixel ratio, so dot coordinates count
    // as device pixels.
    painter.setWorldTransform(QTransform::fromScale(1 / s, 1 / s));
    // toAlignedRect rounds outward, so a fractional logical area still takes in every device pixel
    // it touches.
    const QRect device =
        QRectF(area.x() * s, area.y() * s, area.width() * s, area.height() * s).toAlignedRect();
    // Dots lie beneath the panels everywhere; only where the opening is larger than the 96-dpi
    // screen scaled (DotGeometry::shown) does the window's background stay.
    const QRegion excess =
        QRegion(qdevice(geometry.opening)).subtracted(QRegion(qdevice(geometry.shown)));
    painter.setClipRegion(QRegion(device).subtracted(excess));
    const QColor interior = windows::qcolour(presentation::kDotInterior);
    for (int k = 0; k < display::kDotCount; ++k) {
        const QRect square = qdevice(geometry.dot(k));
        // Dots outside the area are skipped, and the clip keeps the excess strip unpainted.
        if (!square.intersects(device)) continue;
        const display::DotLook look = grid.look(k);
        painter.fillRect(square, windows::qcolour(presentation::bordercolour(look)));
        // The interior is filled after the border square, so only a ring of the border colour
        // remains.
        painter.fillRect(qdevice(geometry.centreof(k)), interior);
    }
    painter.restore();
}

}  // namespace app
