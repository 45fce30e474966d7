// The core's UTF-8 texts for the wide-character Windows calls, and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);
// A window's text, whole.
std::wstring windowtext(HWND window);

}  // namespace win32
