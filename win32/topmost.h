// Keeping a window above all others.
#pragma once

#include <windows.h>

#include <cstdint>

namespace win32 {

// Puts the window into the topmost band (flag -1) or takes it out (any other flag). Returns the
// system's result for -1 (non-zero on success) and 0 otherwise, whatever the second call gave.
std::int32_t settopmost(HWND window, std::int16_t flag);

}  // namespace win32
