#include "app/dotpainter.h"

#include <QPainter>

#include "presentation/layout.h"

namespace app {

QRect dotrect(int index) {
    const presentation::Rect r = presentation::dotrect(index);
    return QRect(r.left, r.top, r.width, r.height);
}

QColor bordercolour(display::DotLook look) {
    const presentation::Colour c = presentation::bordercolour(look);
    return QColor(c.red, c.green, c.blue);
}

QRect repaintrect(const display::DotGrid::ChangeSet& dots) {
    QRect bounds;
    for (int k = 0; k < display::kDotCount; ++k)
        if (dots.test(static_cast<std::size_t>(k))) bounds |= dotrect(k);
    const presentation::Rect& o = presentation::kScreenOpening;
    return bounds & QRect(o.left, o.top, o.width, o.height);
}

void paintdots(QPainter& painter, const display::DotGrid& grid, const QRect& area) {
    for (int k = 0; k < display::kDotCount; ++k) {
        const QRect square = dotrect(k);
        if (!square.intersects(area)) continue;
        painter.fillRect(square, bordercolour(grid.look(k)));
        painter.fillRect(square.adjusted(1, 1, -1, -1), Qt::black);
    }
}

}  // namespace app
