// The clock's period from TUVIK_TICK_MS: only a positive whole number changes it.
#include "presentation/tickperiod.h"

#include <gtest/gtest.h>

namespace {

TEST(TickPeriod, OnlyAPositiveWholeNumberOfMillisecondsChangesTheSecond) {
    // Only plain decimal digits with a value from 1 up to the int maximum count: signs, suffixes,
    // spaces, fractions and hex fall back to 1000, as does 2147483648, one past the maximum.
    const struct {
        const char* setting;
        int period;
    } cases[] = {{nullptr, 1000},      {"", 1000},
                 {"50", 50},           {"1", 1},
                 {"0", 1000},          {"-20", 1000},
                 {"+20", 1000},        {"20ms", 1000},
                 {" 20", 1000},        {"2.5", 1000},
                 {"0x10", 1000},       {"2147483647", 2147483647},
                 {"2147483648", 1000}, {"99999999999999", 1000}};
    // A null setting is streamed as "(unset)" because streaming a null char pointer is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(presentation::tickperiod(c.setting), c.period)
            << (c.setting ? c.setting : "(unset)");
}

}  // namespace
