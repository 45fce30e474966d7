// The dot screen at each display scale: the figures at the scales people use, and the 96-dpi
// look kept at every scale from 1 to 5 in small steps.
#include "presentation/dotgeometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "presentation/layout.h"

namespace {

using namespace presentation;

constexpr int kSide = display::kSide;

bool inside(const Rect& a, const Rect& b) {
    return a.left >= b.left && a.top >= b.top && a.right() <= b.right() && a.bottom() <= b.bottom();
}

double brightness(const Colour& c) {
    return (c.red + c.green + c.blue) / 3.0;
}

// Mean brightness of a blank cell: ring and gap light (the gap shows the window's surface, a
// light grey on every desktop; taken as light as the ring here), the centre black.
double blankcell(const DotGeometry& g) {
    const double light = brightness(bordercolour(display::DotLook::Unlit));
    const double dark = brightness(kDotInterior);
    const double cell = g.pitch * g.pitch;
    const double centre = g.centre * g.centre;
    return (light * (cell - centre) + dark * centre) / cell;
}

TEST(DotGeometry, FiguresAtTheCommonScales) {
    const struct {
        double scale;  // and the DPI of Windows: 96 x scale
        int pitch, size, centre, left, top;
        Rect opening, shown;
    } cases[] = {
        {1, 4, 3, 1, 50, 40, {49, 39, 59, 56}, {49, 39, 59, 56}},
        {1.25, 5, 3, 1, 63, 50, {61, 49, 74, 70}, {61, 49, 74, 69}},
        {1.5, 6, 5, 1, 75, 60, {74, 59, 88, 84}, {74, 59, 88, 84}},
        {1.75, 7, 6, 2, 88, 69, {86, 68, 103, 98}, {86, 68, 103, 98}},
        {2, 8, 6, 2, 100, 80, {98, 78, 118, 112}, {98, 78, 118, 112}},
        {3, 12, 9, 3, 150, 120, {147, 117, 177, 168}, {147, 117, 177, 168}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        const DotGeometry g = dotgeometry(c.scale);
        EXPECT_EQ(g.pitch, c.pitch);
        EXPECT_EQ(g.size, c.size);
        EXPECT_EQ(g.centre, c.centre);
        EXPECT_EQ(g.left, c.left);
        EXPECT_EQ(g.top, c.top);
        EXPECT_EQ(g.opening, c.opening);
        EXPECT_EQ(g.shown, c.shown);
    }
    // At 96 dpi the dots are the layout's own.
    for (int k = 0; k < display::kDotCount; ++k) EXPECT_EQ(dotgeometry(1).dot(k), dotrect(k));
}

TEST(DotGeometry, KeepsTheLookAtEveryScale) {
    const double base = blankcell(dotgeometry(1));
    for (int step = 0; step <= 160; ++step) {
        const double scale = 1 + step / 40.0;
        SCOPED_TRACE(scale);
        const DotGeometry g = dotgeometry(scale);
        EXPECT_EQ(g.opening, scaledrect(kScreenOpening, scale));
        // The pitch follows the scale unless rows 0..13 would then not fit the opening.
        EXPECT_LE(g.pitch, std::lround(4 * scale));
        EXPECT_GE(g.pitch, std::lround(4 * scale) - 1);
        // A ring at least a pixel wide, equal on all sides, around a centre; a gap.
        EXPECT_GE(g.ring(), 1);
        EXPECT_GE(g.centre, 1);
        EXPECT_EQ(g.size, g.centre + 2 * g.ring());
        EXPECT_GE(g.gap(), 1);
        // A blank screen as light as at 96 dpi, the dot about three quarters of the pitch.
        EXPECT_NEAR(blankcell(g), base, 10);
        EXPECT_NEAR(double(g.size) / g.pitch, 0.75, 0.26);

        ASSERT_TRUE(inside(g.shown, g.opening));
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                const Rect d = g.dot(kSide * x + y);
                const Rect seen = intersection(d, g.shown);
                if (y == kSide - 1) {
                    EXPECT_EQ(seen.width * seen.height, 0) << "row 14, column " << x;
                } else if (x == kSide - 1) {
                    EXPECT_GT(seen.width, 0) << "column 14, row " << y;
                    EXPECT_LT(seen.width, d.width) << "column 14, row " << y;
                    EXPECT_EQ(seen.height, d.height) << "column 14, row " << y;
                } else {
                    EXPECT_TRUE(inside(d, g.shown)) << x << ", " << y;
                }
            }
        }
        // A pixel of background between the panels and the first row and column.
        EXPECT_GE(g.left, g.opening.left + 1);
        EXPECT_GE(g.top, g.opening.top + 1);
    }
}

TEST(DotGeometry, OneRectangleAroundWhatShows) {
    const DotGeometry g = dotgeometry(1.5);
    display::DotGrid::ChangeSet dots;
    dots.set(kSide * 3 + 14);  // row 14: hidden
    EXPECT_EQ(g.around(dots).width, 0);
    dots.set(kSide * 2 + 5);
    dots.set(kSide * 14 + 0);  // column 14: its left part
    const Rect a = g.around(dots);
    EXPECT_EQ(a.left, g.dot(kSide * 2 + 5).left);
    EXPECT_EQ(a.top, g.dot(kSide * 14 + 0).top);
    EXPECT_EQ(a.right(), g.shown.right());
    EXPECT_EQ(a.bottom(), g.dot(kSide * 2 + 5).bottom());
}

}  // namespace
