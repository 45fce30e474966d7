/*
 * Fetches Windows' message for an error code with FormatMessageW, which allocates the buffer, then
 * trims trailing line ends and spaces and converts the rest to UTF-8.
 */
#include "storage/win32words.h"

#include <windows.h>

namespace storage {

std::string win32words(unsigned long code) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // A failed lookup leaves text null and gives an empty string; the text is copied before the
    // buffer is freed.
    std::wstring wide(text ? text : L"", text ? length : 0);
    if (text) ::LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' '))
        wide.pop_back();
    if (wide.empty()) return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    // The first call only sizes the result; if sizing fails, the result is empty.
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                              size, nullptr, nullptr);
    return utf8;
}

}  // namespace storage
