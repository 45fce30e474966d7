// The dot screen in device pixels at any display scale, for every front end to paint from.
//
// At 96 dpi (scale 1) a dot is a 3 x 3 square in a 4 x 4 cell: a one-pixel ring around one
// black centre pixel, one pixel of gap, the first dot at (50, 40). At another scale the rule
// keeps that look on whole device pixels: every cell the same square pitch (4 x scale,
// rounded), a blank cell as dark as at 96 dpi (its black centre covers about a sixteenth of the
// cell), the ring equally wide on all four sides, a lit dot solid black, and no pixel shared by
// two colours. The panels' opening is scaled like the panels' own edges; the grid is placed in
// it so that, as at 96 dpi, rows and columns 0..13 show whole, row 14 not at all, and column 14
// only its left part.
#pragma once

#include "display/dotgrid.h"
#include "presentation/geometry.h"

namespace presentation {

// A length or position of the 96-dpi layout at this scale, in whole device pixels: rounded to
// the nearest, halves away from zero (as MulDiv rounds).
int scaledpixels(int length, double scale);

// A rectangle of the 96-dpi layout at this scale: its edges are scaled, so that neighbours
// stay neighbours.
Rect scaledrect(const Rect& r, double scale);

// The part two rectangles share (empty, width or height 0, when none).
Rect intersection(const Rect& a, const Rect& b);

struct DotGeometry {
    double scale = 1;
    int pitch = 4;   // from a dot's left (top) edge to its right (lower) neighbour's
    int size = 3;    // a dot's side
    int centre = 1;  // the side of the black centre of a dot that is not lit
    int left = 50;   // the top-left corner of dot 0 (column 0, row 0)
    int top = 40;
    Rect opening;  // the opening between the panels, where the window's surface shows
    Rect shown;    // the part of the opening where dots show; the rest is background

    constexpr int ring() const { return (size - centre) / 2; }
    constexpr int gap() const { return pitch - size; }

    // The square of a dot, by index (15 x + y), whole, whether shown or not.
    constexpr Rect dot(int index) const {
        const int x = index / display::kSide;
        const int y = index % display::kSide;
        return {left + pitch * x, top + pitch * y, size, size};
    }
    // The black centre of a dot that is not lit.
    constexpr Rect centreof(int index) const {
        const Rect d = dot(index);
        return {d.left + ring(), d.top + ring(), centre, centre};
    }
    // The one rectangle around the given dots, cut to what shows; empty when none shows.
    Rect around(const display::DotGrid::ChangeSet& dots) const;
};

// The dot screen at a display scale (device pixels per pixel of the 96-dpi layout, 1 or more).
DotGeometry dotgeometry(double scale);

}  // namespace presentation
