// A top-level window of the program, bound to the C++ object that handles its messages: the
// window class is registered on first use, and one window procedure hands every message from
// WM_NCCREATE to WM_NCDESTROY to the object's handle().
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// What a window class of the program sets: the program's icon and the arrow cursor always.
struct WindowClass {
    const wchar_t* name;
    HBRUSH background = nullptr;  // null: the window paints its whole background
};

class Window {
  public:
    Window() = default;
    // A derived class destroys its window in its own destructor (destroy()), while its
    // handle() still exists; here a window left over only loses its object.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND window() const { return m_window; }
    bool exists() const { return m_window != nullptr; }

  protected:
    // Registers the class when it is not yet and creates the window for this object. False
    // when it could not; a window that already exists stays as it is.
    bool createwindow(const WindowClass& kind, DWORD exstyle, const std::wstring& title,
                      DWORD style, int x, int y, int width, int height);
    // Destroys the window; nothing when it does not exist.
    void destroy();

    // A message for the window; what it does not handle goes to defaulthandle(). After
    // WM_NCDESTROY has been handled, window() is null.
    virtual LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam) = 0;
    LRESULT defaulthandle(UINT message, WPARAM wparam, LPARAM lparam);

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HWND m_window = nullptr;
};

}  // namespace win32
