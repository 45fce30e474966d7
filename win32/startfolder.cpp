/*
 * Decides whether the working directory is the Windows folder or the system folder, and says so in
 * a box. Each of the three paths is first brought to one spelling by normalised, so that case,
 * short names or a trailing backslash hide no match. On a match the directory comes back as
 * Windows reported it.
 */
#include "startfolder.h"

#include <windows.h>

#include "presentation/strings.h"
#include "prompts.h"
#include "text.h"

namespace win32 {

namespace {

// A folder's path in one spelling: full, with long names, without a trailing backslash
// (except after a drive).
std::wstring normalised(const std::wstring& path) {
    if (path.empty()) return {};
    std::wstring full(MAX_PATH, L'\0');
    DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    // When the buffer is too small, the call returns the size it needs, terminator included, so
    // one retry at that size fits.
    if (n >= full.size()) {
        full.resize(n);
        n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    // A failed call (0) or a second buffer still too small leaves the path as it was given, not
    // empty.
    full.resize(n < full.size() ? n : 0);
    if (full.empty()) full = path;
    std::wstring longer(MAX_PATH, L'\0');
    n = GetLongPathNameW(full.c_str(), longer.data(), static_cast<DWORD>(longer.size()));
    if (n >= longer.size()) {
        longer.resize(n);
        n = GetLongPathNameW(full.c_str(), longer.data(), static_cast<DWORD>(longer.size()));
    }
    // A path that does not exist has no long form (0), and the full path stays.
    if (n > 0 && n < longer.size()) full.assign(longer.c_str(), n);
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
    return full;
}

template <typename Call>
std::wstring folder(Call call) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT n = call(buffer, MAX_PATH + 1);
    // The call gives the length without the terminator when it fits, and the size it needs
    // otherwise; anything over MAX_PATH gives empty.
    return n > 0 && n <= MAX_PATH ? std::wstring(buffer, n) : std::wstring();
}

bool samefolder(const std::wstring& a, const std::wstring& b) {
    // An empty path, which any failed lookup gives, never matches.
    return !a.empty() && !b.empty() &&
           CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::wstring systemfolderstart() {
    std::wstring current(MAX_PATH, L'\0');
    DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    if (n >= current.size()) {
        current.resize(n);
        n = GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    }
    if (n == 0 || n >= current.size()) return {};
    current.resize(n);
    const std::wstring here = normalised(current);
    const std::wstring windows = normalised(folder(GetWindowsDirectoryW));
    const std::wstring system = normalised(folder(GetSystemDirectoryW));
    return samefolder(here, windows) || samefolder(here, system) ? current : std::wstring();
}

void showsystemfolder(const std::wstring& where) {
    showbox(nullptr, presentation::Box::SystemFolder,
            widen(presentation::systemfolderreport(narrow(where))));
}

}  // namespace win32
