// Keeping a window above all others.
#pragma once

#include <qwindowdefs.h>

#include <cstdint>

namespace app {

// Puts the window with this handle into the topmost band (flag -1) or takes it out (any other
// flag). Returns the system's result for -1 (non-zero on success) and 0 otherwise. Outside
// Windows the window must belong to this program: its stays-on-top hint is set or cleared in
// place, without recreating it, and -1 returns 0 when the handle names no window of ours.
std::int32_t settopmost(WId handle, std::int16_t flag);

}  // namespace app
