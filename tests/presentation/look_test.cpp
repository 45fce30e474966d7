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

}  // namespace
