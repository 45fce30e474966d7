// How the dot screen looks on the main window's surface.
#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>

#include "display/dotgrid.h"

class QPainter;

namespace app {

// The square of dot index (0..224) in the main window's client area (presentation::dotrect).
QRect dotrect(int index);

// Border colour of a dot (presentation::bordercolour); the interior is black whatever the look.
QColor bordercolour(display::DotLook look);

// The union of the squares of the given dots.
QRegion dotsregion(const display::DotGrid::ChangeSet& dots);

// Paints every dot whose square meets the area: a one-pixel border ring around a black interior.
void paintdots(QPainter& painter, const display::DotGrid& grid, const QRect& area);

}  // namespace app
