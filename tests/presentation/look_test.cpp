// The face buttons' bevel colours, the same numbers in every front end.
#include "presentation/look.h"

#include <gtest/gtest.h>

#include "presentation/layout.h"

namespace {

using namespace presentation;

TEST(Look, BevelColoursOfEachFace) {
    const struct {
        Colour face, light, dark;
    } cases[] = {
        {kKeyFace, {217, 140, 102}, {76, 25, 0}},
        {kOrange, {255, 178, 102}, {102, 51, 0}},
        {{0, 0, 0}, {102, 102, 102}, {0, 0, 0}},
        {{255, 255, 255}, {255, 255, 255}, {102, 102, 102}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bevellight(c.face), c.light);
        EXPECT_EQ(beveldark(c.face), c.dark);
    }
}

// At the windows' small sizes a whole pixel of average width is a large step: 93 % of a 6-pixel
// average rounds back to 6 (no condensing at all); rounded down it is 5.
TEST(Look, CondensingInWholePixels) {
    const struct {
        int average, stretch, narrower;
    } cases[] = {
        {6, 93, 5}, {8, 93, 7}, {7, 82, 5}, {100, 93, 93}, {6, 0, 0}, {0, 93, 0}, {1, 50, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(condensedwidth(c.average, c.stretch), c.narrower)
            << c.average << " px at " << c.stretch << " %";
}

}  // namespace
