#include "presentation/dotgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "presentation/layout.h"

namespace presentation {

namespace {

constexpr int kLastWholeRow = display::kSide - 2;  // row and column 13

// The whole-pixel dot and centre for a pitch. The centre's area is kept nearest to what it
// covers at 96 dpi (1 of 16 pixels of a cell), which keeps a blank screen as light as there;
// then the dot's side nearest to 3/4 of the pitch, the larger on a tie. The ring is as wide on
// every side, so dot and centre differ by an even number; a gap of at least one pixel stays.
void fit(DotGeometry& g) {
    const double p = g.pitch;
    const double centrearea =
        p * p * (kDotSize - 2 * kDotRing) * (kDotSize - 2 * kDotRing) / (kDotPitch * kDotPitch);
    const double side = p * kDotSize / kDotPitch;
    double bestarea = 0, bestside = 0;
    bool found = false;
    for (int size = 3; size < g.pitch; ++size) {
        for (int centre = size - 2; centre >= 1; centre -= 2) {
            const double area = std::abs(centre * centre - centrearea);
            const double away = std::abs(size - side);
            const bool better =
                !found || area < bestarea ||
                (area == bestarea && (away < bestside || (away == bestside && size > g.size)));
            if (!better) continue;
            found = true;
            bestarea = area;
            bestside = away;
            g.size = size;
            g.centre = centre;
        }
    }
}

// Where the dots reach when rows and columns 0..13 are whole and row 14 starts.
int wholeextent(const DotGeometry& g) {
    return 1 + kLastWholeRow * g.pitch + g.size;  // a pixel of gap before the first dot
}

}  // namespace

int scaledpixels(int length, double scale) {
    const double v = length * scale;
    return static_cast<int>(v >= 0 ? std::floor(v + 0.5) : -std::floor(-v + 0.5));
}

Rect scaledrect(const Rect& r, double scale) {
    const int left = scaledpixels(r.left, scale);
    const int top = scaledpixels(r.top, scale);
    return {left, top, scaledpixels(r.right(), scale) - left,
            scaledpixels(r.bottom(), scale) - top};
}

Rect intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.right(), b.right());
    const int bottom = std::min(a.bottom(), b.bottom());
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

Rect DotGeometry::around(const display::DotGrid::ChangeSet& dots) const {
    int l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    for (int k = 0; k < display::kDotCount; ++k) {
        if (!dots.test(static_cast<std::size_t>(k))) continue;
        const Rect d = intersection(dot(k), shown);
        if (d.width == 0) continue;
        l = any ? std::min(l, d.left) : d.left;
        t = any ? std::min(t, d.top) : d.top;
        r = any ? std::max(r, d.right()) : d.right();
        b = any ? std::max(b, d.bottom()) : d.bottom();
        any = true;
    }
    return {l, t, r - l, b - t};
}

DotGeometry dotgeometry(double scale) {
    DotGeometry g;
    g.scale = scale < 1 ? 1 : scale;
    g.opening = scaledrect(kScreenOpening, g.scale);

    // The pitch follows the scale, smaller where rows 0..13 would not fit the opening.
    g.pitch = std::max(kDotPitch, scaledpixels(kDotPitch, g.scale));
    for (;; --g.pitch) {
        fit(g);
        if (g.pitch == kDotPitch ||
            (wholeextent(g) <= g.opening.height && wholeextent(g) <= g.opening.width))
            break;
    }

    // The first dot as near its scaled place as the opening allows: a pixel of gap after the
    // top and left panels, rows 0..13 whole above the bottom panel, column 14 reaching under
    // the right panel.
    const auto place = [](int want, int low, int high) {
        return std::max(low, std::min(want, high));
    };
    const Rect& o = g.opening;
    g.left = place(scaledpixels(kFirstDotLeft, g.scale), o.left + 1,
                   o.right() - (kLastWholeRow + 1) * g.pitch - 1);
    g.top = place(scaledpixels(kFirstDotTop, g.scale), o.top + 1,
                  o.bottom() - kLastWholeRow * g.pitch - g.size);

    // Dots show up to the end of row 13 and through the left two thirds of column 14, as the
    // panels leave them at 96 dpi; where the scaled opening is larger, background shows.
    const int right = g.left + (kLastWholeRow + 1) * g.pitch +
                      scaledpixels(kDotSize - kDotRing, static_cast<double>(g.size) / kDotSize);
    const int bottom = g.top + kLastWholeRow * g.pitch + g.size;
    g.shown = intersection(o, {o.left, o.top, right - o.left, bottom - o.top});
    return g;
}

}  // namespace presentation
