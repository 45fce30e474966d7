/*
 * Binds a C++ Window object to its system window. createwindow registers the class once and passes
 * the object as the creation parameter. At WM_NCCREATE, procedure stores the object in the
 * window's user data and routes each later message to handle(). The binding ends at WM_NCDESTROY
 * or in the destructor. Messages that arrive before WM_NCCREATE, or after the binding is cleared,
 * go straight to DefWindowProcW.
 */
#include "window.h"

#include "owners.h"
#include "resource.h"

namespace win32 {

namespace {

// The program's icon at the sizes a window class shows, loaded once for every class. Not
// shared: a shared icon comes back at the size it was first loaded at.
struct Icons {
    Icon normal;
    Icon little;
};

const Icons& icons(HINSTANCE instance) {
    // A function-local static: both icons are loaded at the first registration and kept for the
    // life of the program.
    static const Icons loaded{
        Icon(static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE))),
        Icon(static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON), 0)))};
    return loaded;
}

bool registered(HINSTANCE instance, const WindowClass& kind, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // An already registered class is used as it is, with the procedure, icons and background of
    // its first registration.
    if (GetClassInfoExW(instance, kind.name, &wc)) return true;
    wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    wc.hIcon = icons(instance).normal.get();
    wc.hIconSm = icons(instance).little.get();
    wc.hbrBackground = kind.background;
    wc.lpszClassName = kind.name;
    return RegisterClassExW(&wc) != 0;
}

}  // namespace

Window::~Window() {
    if (!m_window) return;
    // Clearing the user data first sends the messages of destruction to DefWindowProcW, not to the
    // handle() of a derived object already destroyed.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

bool Window::createwindow(const WindowClass& kind, DWORD exstyle, const std::wstring& title,
                          DWORD style, int x, int y, int width, int height) {
    if (m_window) return true;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!registered(instance, kind, procedure)) return false;
    // WM_NCCREATE sets m_window; a window whose creation failed later is gone again.
    return CreateWindowExW(exstyle, kind.name, title.c_str(), style, x, y, width, height, nullptr,
                           nullptr, instance, this) != nullptr;
}

void Window::destroy() {
    if (m_window) DestroyWindow(m_window);
}

LRESULT Window::defaulthandle(UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(m_window, message, wparam, lparam);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->m_window = window;
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    const LRESULT result = self->handle(message, wparam, lparam);
    // handle() sees WM_NCDESTROY before the binding is cleared.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->m_window = nullptr;
    }
    return result;
}

}  // namespace win32
