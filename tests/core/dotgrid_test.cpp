#include "display/dotgrid.h"

#include <gtest/gtest.h>

namespace {

using display::DotGrid;
using display::DotLook;

TEST(DotGrid, IndexIsFifteenTimesColumnPlusRowRoundedHalfToEven) {
    struct Case {
        double x, y;
        int index;
    };
    const Case cases[] = {
        {0, 15, 15},      // same dot as column 1, row 0
        {1, 0, 15},       //
        {7, 3, 108},      //
        {2.5, 0, 38},     // 37.5 rounds to the even 38
        {0, 0.5, 0},      // 0.5 rounds to 0
        {0, 1.5, 2},      //
        {14, 14, 224},    //
        {14, 14.5, 224},  // 224.5 rounds to 224
        {14, 15, -1},     // past the last dot
        {0, -0.5, 0},     // -0.5 rounds to -0
        {0, -1, -1},      //
        {1e300, 0, -1},   //
    };
    for (const Case& c : cases)
        EXPECT_EQ(display::dotindex(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST(DotGrid, OperationsSetLooksAndIgnoreIndicesOutsideTheGrid) {
    DotGrid g;
    EXPECT_EQ(g.look(0), DotLook::AsDefined);
    g.alldotsoff();
    for (int k = 0; k < display::kDotCount; ++k) ASSERT_EQ(g.look(k), DotLook::Unlit);

    g.dotonswap(3, 7);  // row first
    EXPECT_EQ(g.look(7, 3), DotLook::Lit);
    g.dotoffswap(3, 7);
    EXPECT_EQ(g.look(7, 3), DotLook::SwitchedOff);
    g.doton(0, 15);
    EXPECT_EQ(g.look(1, 0), DotLook::Lit);

    g.takechanges();
    g.doton(-1, 0);
    g.doton(20, 20);
    g.dotoff(0, 1e9);
    EXPECT_TRUE(g.takechanges().none());

    g.alldotsoff();
    EXPECT_EQ(g.look(7, 3), DotLook::Unlit);  // dotoffswap's look is cleared too
}

TEST(DotGrid, ReportsOnlyDotsWhoseLookChanged) {
    DotGrid g;
    g.alldotsoff();
    EXPECT_EQ(g.takechanges().count(), 225u);
    EXPECT_TRUE(g.takechanges().none());
    g.doton(3, 4);
    g.doton(3, 4);   // already lit
    g.dotoff(5, 5);  // already unlit
    const auto changed = g.takechanges();
    EXPECT_EQ(changed.count(), 1u);
    EXPECT_TRUE(changed.test(15 * 3 + 4));

    // Switched and switched back between two calls: nothing to repaint. Clearing the grid and
    // drawing the picture again reports only the dots that end up different.
    g.doton(7, 7);
    g.dotoff(7, 7);
    g.dotoffswap(2, 2);
    g.dotoff(2, 2);
    EXPECT_TRUE(g.takechanges().none());
    g.doton(1, 1);
    g.takechanges();
    g.alldotsoff();
    g.doton(1, 1);
    g.doton(1, 2);
    const auto redrawn = g.takechanges();
    EXPECT_EQ(redrawn.count(), 2u);  // (3, 4) went off, (1, 2) came on; (1, 1) is lit as before
    EXPECT_TRUE(redrawn.test(15 * 3 + 4));
    EXPECT_TRUE(redrawn.test(15 * 1 + 2));
    // The first call compares with the as-defined look: Lit counts as a change, though both
    // paint black.
    DotGrid fresh;
    fresh.doton(0, 0);
    fresh.dotoff(0, 1);
    EXPECT_EQ(fresh.takechanges().count(), 2u);
}

}  // namespace
