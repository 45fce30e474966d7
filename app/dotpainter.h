// How the dot screen looks on the main window's surface: painted in device pixels from the
// shared dot geometry, so that every dot is a sharp square at any scale.
#pragma once

#include <QRect>

#include "display/dotgrid.h"
#include "presentation/dotgeometry.h"

class QPainter;

namespace app {

// The rectangle, in the window's logical pixels, that holds the device pixels of the dots'
// rectangle (DotGeometry::around): what to repaint for them; empty when none of them shows.
QRect repaintrect(const presentation::DotGeometry& geometry,
                  const display::DotGrid::ChangeSet& dots);

// Paints every dot that meets the area (logical pixels) through a painter on the main window:
// a ring in the dot's border colour around its centre, both in device pixels. The panels
// cover them where they cover them at 96 dpi.
void paintdots(QPainter& painter, const presentation::DotGeometry& geometry,
               const display::DotGrid& grid, const QRect& area);

}  // namespace app
