// The core's UTF-8 texts for the wide-character Windows calls.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

std::wstring widen(std::string_view utf8);

}  // namespace win32
