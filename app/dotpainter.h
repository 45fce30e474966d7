// How the dot screen looks on the main window's surface.
#pragma once

#include <QColor>
#include <QRect>

#include "display/dotgrid.h"

class QPainter;

namespace app {

// The square of dot index (0..224) in the main window's client area (presentation::dotrect).
QRect dotrect(int index);

// Border colour of a dot (presentation::bordercolour); the interior is black whatever the look.
QColor bordercolour(display::DotLook look);

// The one rectangle to repaint for the given dots: around all their squares, cut to the part of
// the screen the panels leave visible; empty when none of them can be seen. The screen is 59 x 56
// pixels, so repainting the dots in between costs less than sending more rectangles to the
// window system.
QRect repaintrect(const display::DotGrid::ChangeSet& dots);

// Paints every dot whose square meets the area: a one-pixel border ring around a black interior.
void paintdots(QPainter& painter, const display::DotGrid& grid, const QRect& area);

}  // namespace app
