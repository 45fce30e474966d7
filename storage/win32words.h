// Windows' own words for its error codes (built on Windows only).
#pragma once

#include <string>

namespace storage {

// The system's message for a Windows error code, in the user's language, as UTF-8 without the
// line end; empty when the system has none.
std::string win32words(unsigned long code);

}  // namespace storage
