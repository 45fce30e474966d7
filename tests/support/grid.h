// The dot grid as text, so that a test can compare whole pictures and print the difference.
#pragma once

#include <string>

#include "display/dotgrid.h"

namespace testsupport {

// Rows of the grid, 15 characters and a newline each: '#' lit (or as defined), '.' unlit,
// '-' switched off by dotoffswap.
std::string render(const display::DotGrid& grid, int firstrow = 0, int rows = display::kSide);

}  // namespace testsupport
