/*
 * Puts a window into or out of the topmost band, through SetWindowPos on Windows and elsewhere
 * through the callback last given to setkeepontop.
 */
#include "presentation/topmost.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace presentation {

#ifdef _WIN32

std::int32_t settopmost(WindowHandle handle, std::int16_t flag) {
    const HWND window = reinterpret_cast<HWND>(handle);
    // Under these flags SetWindowPos ignores the zero position and size, so only the window's band
    // changes.
    constexpr UINT kKeepPlaceAndSize = SWP_NOSIZE | SWP_NOMOVE;  // 3
    if (flag == -1) return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    return 0;
}

void setkeepontop(KeepOnTop) {}

#else

namespace {
KeepOnTop g_keep = nullptr;
}

std::int32_t settopmost(WindowHandle handle, std::int16_t flag) {
    // With no callback registered, a topmost request reports 0.
    if (flag == -1) return g_keep && g_keep(handle, true) ? 1 : 0;
    if (g_keep) g_keep(handle, false);
    return 0;
}

void setkeepontop(KeepOnTop keep) {
    g_keep = keep;
}

#endif

}  // namespace presentation
