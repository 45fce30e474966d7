/*
 * Moves a window into or out of the topmost band of the z-order, keeping its place and size.
 */
#include "topmost.h"

namespace win32 {

std::int32_t settopmost(HWND window, std::int16_t flag) {
    constexpr UINT kKeepPlaceAndSize = SWP_NOSIZE | SWP_NOMOVE;  // 3
    if (flag == -1) return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    return 0;
}

}  // namespace win32
