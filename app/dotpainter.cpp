#include "app/dotpainter.h"

#include <QPainter>

namespace app {

QRect dotrect(int index) {
    const display::DotPlace p = display::dotplace(index / display::kSide, index % display::kSide);
    return QRect(p.left, p.top, 3, 3);
}

QColor bordercolour(display::DotLook look) {
    switch (look) {
        case display::DotLook::AsDefined:
        case display::DotLook::Lit:
            return QColor(0, 0, 0);
        case display::DotLook::Unlit:
            return QColor(0xC6, 0xDC, 0xF4);
        case display::DotLook::SwitchedOff:
            return QColor(0x7A, 0x9C, 0x9E);
    }
    return QColor(0, 0, 0);
}

QRegion dotsregion(const display::DotGrid::ChangeSet& dots) {
    QRegion region;
    for (int k = 0; k < display::kDotCount; ++k)
        if (dots.test(static_cast<std::size_t>(k))) region += dotrect(k);
    return region;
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
