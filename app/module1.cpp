#include "app/module1.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QWidget>
#include <QWindow>
#endif

namespace app {

#ifdef _WIN32

std::int32_t settopmost(WId handle, std::int16_t flag) {
    const HWND window = reinterpret_cast<HWND>(handle);
    constexpr UINT kKeepPlaceAndSize = SWP_NOSIZE | SWP_NOMOVE;  // 3
    if (flag == -1) return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlaceAndSize);
    return 0;
}

#else

namespace {

// Changes the hint on the live window, and tells the widget without letting it recreate the
// window (QWidget::setWindowFlags would hide and recreate it).
bool keepontop(WId handle, bool on) {
    QWidget* widget = QWidget::find(handle);
    QWindow* window = widget ? widget->windowHandle() : nullptr;
    if (!window) return false;
    window->setFlag(Qt::WindowStaysOnTopHint, on);
    widget->overrideWindowFlags(on ? widget->windowFlags() | Qt::WindowStaysOnTopHint
                                   : widget->windowFlags() & ~Qt::WindowStaysOnTopHint);
    return true;
}

}  // namespace

std::int32_t settopmost(WId handle, std::int16_t flag) {
    if (flag == -1) return keepontop(handle, true) ? 1 : 0;
    keepontop(handle, false);
    return 0;
}

#endif

}  // namespace app
