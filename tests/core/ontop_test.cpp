#include "pet/ontop.h"

#include <gtest/gtest.h>

namespace {

TEST(OnTopToggle, RestsOnTheFlagAlone) {
    pet::PetRecord r;
    EXPECT_TRUE(pet::ontoptoggle(r));
    EXPECT_EQ(r.isontop, -1);
    EXPECT_FALSE(pet::ontoptoggle(r));
    EXPECT_EQ(r.isontop, 0);
    r.isontop = 5;  // neither flag value: takes the "otherwise" branch
    EXPECT_FALSE(pet::ontoptoggle(r));
    EXPECT_EQ(r.isontop, 0);
}

}  // namespace
