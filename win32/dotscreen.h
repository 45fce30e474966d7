// The dot screen as a window of its own over the opening between the panels: it shows the
// main window's composed picture there, and it is what a screen reader finds of the screen, a
// graphic named with what the screen shows, whose every change is announced. It takes the
// keyboard focus for the toy, so that a screen reader rests on it; typed letters go on to the
// main window.
#pragma once

#include <windows.h>

#include <string>

#include "screen.h"

namespace win32 {

class DotScreen {
  public:
    explicit DotScreen(const Screen& screen) : m_screen(screen) {}
    DotScreen(const DotScreen&) = delete;
    DotScreen& operator=(const DotScreen&) = delete;

    // Creates the window on the main window (placed by place()). False when it could not.
    bool create(HWND parent);
    HWND window() const { return m_window; }
    // Lies over the opening of the screen's last build.
    void place();
    // Shows anew a rectangle of the main window's client area.
    void repaint(const RECT& client);
    // Names the screen with what it shows; a new name is announced.
    void say(const std::string& words);

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    const Screen& m_screen;
    HWND m_window = nullptr;
};

}  // namespace win32
