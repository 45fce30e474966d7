// The clock's period. A tick is a second; TUVIK_TICK_MS, a test aid, sets another period in
// milliseconds so that a test can play minutes of a pet's life in seconds.
#pragma once

#include <string_view>

namespace presentation {

inline constexpr int kTickMs = 1000;

// The period a setting of TUVIK_TICK_MS asks for: a positive whole number of milliseconds in
// decimal digits; anything else (unset, empty, zero, negative, too large, trailing text) keeps
// the second.
int tickperiod(const char* setting);

// The program's clock period, from the environment, read at the first call only.
int tickperiod();

}  // namespace presentation
