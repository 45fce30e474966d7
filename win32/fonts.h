// Fonts of the toy's windows at a given DPI.
#pragma once

#include <windows.h>

#include <string>

#include "owners.h"

namespace win32 {

// The companion windows' family: "MS Sans Serif" where it is installed (a bitmap face, so only
// at 96 dpi), else the first installed of the fallbacks, else the message font's family.
std::wstring companionfamily(UINT dpi);

// The companion windows' font at this size in points.
Font companionfont(double points, bool bold, UINT dpi);

// The system's default font, for the keys of the toy.
Font keyfont(UINT dpi);

}  // namespace win32
