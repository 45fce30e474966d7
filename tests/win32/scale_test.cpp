// The main window's layout scaled to each DPI Windows offers (100 % to 500 % in steps of
// 25 %): at 96 dpi it is exactly the layout table; at every DPI the panels, scaled edge by edge,
// meet the dot geometry's opening and hide exactly what they hide at 96 dpi (row 14 wholly,
// the right part of column 14) and leave every other dot fully visible.
#include "win32/scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "presentation/dotgeometry.h"

namespace {

using presentation::kPanels;
using win32::Edges;
using win32::scalededges;

constexpr int kSide = display::kSide;

std::vector<unsigned> windowsdpis() {
    std::vector<unsigned> dpis;
    for (unsigned dpi = 96; dpi <= 480; dpi += 24) dpis.push_back(dpi);
    return dpis;
}

presentation::DotGeometry dots(unsigned dpi) {
    return presentation::dotgeometry(dpi / double(win32::kBaseDpi));
}

bool covered(int x, int y, unsigned dpi) {
    const Edges client = scalededges(presentation::kMainClient, dpi);
    if (x >= client.width() || y >= client.height()) return true;  // outside the window
    for (const presentation::Panel& p : kPanels) {
        const Edges e = scalededges(p.place, dpi);
        if (x >= e.left && x < e.right && y >= e.top && y < e.bottom) return true;
    }
    const presentation::Rect& shown = dots(dpi).shown;  // the skin's background beyond it
    return x < shown.left || x >= shown.right() || y < shown.top || y >= shown.bottom();
}

// How many pixels of the square no panel covers.
int visiblepixels(const presentation::Rect& square, unsigned dpi) {
    int n = 0;
    for (int y = square.top; y < square.bottom(); ++y)
        for (int x = square.left; x < square.right(); ++x)
            if (!covered(x, y, dpi)) ++n;
    return n;
}

TEST(Win32Scale, At96DpiEveryRectangleIsTheLayoutsOwn) {
    for (const presentation::Panel& p : kPanels)
        EXPECT_EQ(scalededges(p.place, 96),
                  (Edges{p.place.left, p.place.top, p.place.right(), p.place.bottom()}));
}

TEST(Win32Scale, RoundsHalvesAwayFromZeroLikeMulDiv) {
    EXPECT_EQ(win32::scaled(3, 144), 5);      // 4.5
    EXPECT_EQ(win32::scaled(-1, 144), -2);    // -1.5
    EXPECT_EQ(win32::scaled(149, 120), 186);  // 186.25
    EXPECT_EQ(win32::scaled(158, 168), 277);  // 276.5
}

TEST(Win32Scale, PanelsMeetTheDotScreenAndHideWhatTheyHideAt96Dpi) {
    for (unsigned dpi : windowsdpis()) {
        SCOPED_TRACE(dpi);
        const presentation::DotGeometry g = dots(dpi);
        const Edges opening = scalededges(presentation::kScreenOpening, dpi);
        EXPECT_EQ(opening,
                  (Edges{g.opening.left, g.opening.top, g.opening.right(), g.opening.bottom()}));
        const int area = g.size * g.size;
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) {
                SCOPED_TRACE(testing::Message() << "dot " << x << ", " << y);
                const int visible = visiblepixels(g.dot(kSide * x + y), dpi);
                if (y == kSide - 1) {
                    EXPECT_EQ(visible, 0);  // row 14 lies under the bottom panel
                } else if (x == kSide - 1) {
                    EXPECT_GT(visible, 0);  // column 14 shows its left part
                    EXPECT_LT(visible, area);
                } else {
                    EXPECT_EQ(visible, area);
                }
            }
    }
}

TEST(Win32Scale, KeysStayInsideTheClientArea) {
    for (unsigned dpi : windowsdpis()) {
        SCOPED_TRACE(dpi);
        const Edges client = scalededges(presentation::kMainClient, dpi);
        for (const presentation::KeyControl& k : presentation::kKeys) {
            const Edges key = scalededges(presentation::keyinclient(k), dpi);
            EXPECT_GE(key.left, 0) << k.name;
            EXPECT_GE(key.top, 0) << k.name;
            EXPECT_LE(key.right, client.width()) << k.name;
            EXPECT_LE(key.bottom, client.height()) << k.name;
        }
    }
}

}  // namespace
