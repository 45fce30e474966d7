// Per-monitor DPI: the layout is given in pixels at 96 dpi and scaled to the window's monitor.
// The calls that exist only on newer Windows are looked up at run time, with the older
// system-wide answer where they are missing.
#pragma once

#include <windows.h>

#include "presentation/geometry.h"
#include "presentation/look.h"
#include "scale.h"

namespace win32 {

// Per-monitor awareness (version 2 where the system has it) when the manifest was not honoured.
void declaredpiawareness();

// The DPI a window is drawn at (its monitor's for per-monitor windows).
UINT windowdpi(HWND window);
// The DPI of the monitor that holds a point of the screen.
UINT pointdpi(POINT point);

// A rectangle of the layout at this DPI (scalededges as a RECT).
RECT scaledrect(const presentation::Rect& r, UINT dpi);
inline RECT torect(const Edges& e) {
    return {e.left, e.top, e.right, e.bottom};
}
inline RECT torect(const presentation::Rect& r) {
    return {r.left, r.top, r.right(), r.bottom()};
}

// The window styles of a kind of frame. Windows of the toy clip their children.
struct FrameStyle {
    DWORD style;
    DWORD exstyle;
};
constexpr FrameStyle framestyle(presentation::Frame frame) {
    switch (frame) {
        case presentation::Frame::Tool:
            // A caption without title-bar controls; a taskbar button, so that it can be found
            // and closed from there.
            return {WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN,
                    WS_EX_TOOLWINDOW | WS_EX_APPWINDOW};
        case presentation::Frame::Resizable:
            return {WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0};
        case presentation::Frame::Fixed:
            return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0};
    }
    return {WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0};
}

// The frame around a client area of the given size at this DPI.
RECT framefor(int clientwidth, int clientheight, DWORD style, DWORD exstyle, UINT dpi);

// The system's message font at this DPI (the default font of message boxes and controls).
LOGFONTW messagefont(UINT dpi);

}  // namespace win32
