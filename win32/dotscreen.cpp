/*
 * Puts the dot screen in a child window of the main window that lies over the screen's opening:
 * create() registers the class once per process and keeps the object in the window's user data,
 * place() and repaint() follow the main window's picture, and say() renames the window for
 * assistive technology. It paints by having the Screen draw the main window's picture shifted by
 * the opening's origin, and lets mouse input through to its parent.
 */
#include "dotscreen.h"

#include <oleacc.h>

#include "accessible.h"
#include "dpi.h"
#include "owners.h"
#include "presentation/layout.h"
#include "presentation/strings.h"
#include "text.h"

namespace win32 {

namespace {

constexpr wchar_t kClassName[] = L"VirtualTuvikDotScreen";

}  // namespace

bool DotScreen::create(HWND parent) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // The class is registered only when not yet there, so later DotScreens reuse it.
    if (!GetClassInfoExW(instance, kClassName, &wc)) {
        wc = {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = procedure;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        wc.lpszClassName = kClassName;
        if (!RegisterClassExW(&wc)) return false;
    }
    m_window = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                               nullptr, instance, this);
    if (!m_window) return false;
    // Gives the window its role, description and focusability from the start.
    say("");
    return true;
}

void DotScreen::place() {
    const presentation::Rect& o = m_screen.dots().opening;
    if (m_window)
        SetWindowPos(m_window, nullptr, o.left, o.top, o.width, o.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

void DotScreen::repaint(const RECT& client) {
    if (!m_window || IsRectEmpty(&client)) return;
    const presentation::Rect& o = m_screen.dots().opening;
    RECT mine = client;
    // Main-window coordinates become this window's: with the opening at (40, 60), the client
    // rectangle (50, 70, 90, 100) becomes (10, 10, 50, 40).
    OffsetRect(&mine, -o.left, -o.top);
    InvalidateRect(m_window, &mine, FALSE);
}

void DotScreen::say(const std::string& words) {
    AccessibleFacts screen;
    screen.name = widen(words);
    screen.role = ROLE_SYSTEM_GRAPHIC;
    screen.description = widen(presentation::kDotScreenDescription);
    screen.focusable = true;
    setaccessible(m_window, screen);
}

LRESULT CALLBACK DotScreen::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // lpCreateParams is the this passed to CreateWindowExW; messages before WM_NCCREATE find no
    // object, hence the null checks below.
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    auto* self = reinterpret_cast<DotScreen*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case WM_PAINT: {
            const Painting painting(window);
            if (self) {
                // The main window's picture, from where this window lies on it.
                const presentation::Rect& o = self->m_screen.dots().opening;
                RECT area = painting.area();
                OffsetRect(&area, o.left, o.top);
                self->m_screen.paint(painting.dc(), area, {-o.left, -o.top});
            }
            return 0;
        }
        case WM_NCHITTEST:
            return HTTRANSPARENT;  // clicks reach the main window
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            // place() and repaint() then do nothing until create() succeeds again.
            if (self) self->m_window = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace win32
