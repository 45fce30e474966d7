// Owners for the handles the program creates: each handle is given back to Windows the way it
// was obtained, once, when its owner goes (or is reset). Selections and saved DC states are
// undone by guards in the scope that made them.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace win32 {

// Frees a handle as Windows wants it freed; called only for a non-null handle.
struct DeleteObjectFree {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DeleteDcFree {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ReleaseDcFree {
    HWND window = nullptr;  // the window GetDC was asked for (null: the screen)
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
struct DestroyWindowFree {
    void operator()(HWND window) const { DestroyWindow(window); }
};
struct DestroyIconFree {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct CloseHandleFree {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// One handle and the way it is freed; movable, not copyable. get(), reset(), release().
template <typename Handle, typename Free>
using Owner = std::unique_ptr<std::remove_pointer_t<Handle>, Free>;

using Font = Owner<HFONT, DeleteObjectFree>;
using Brush = Owner<HBRUSH, DeleteObjectFree>;
using Bitmap = Owner<HBITMAP, DeleteObjectFree>;
using MemoryDc = Owner<HDC, DeleteDcFree>;   // CreateCompatibleDC
using WindowDc = Owner<HDC, ReleaseDcFree>;  // GetDC
using Icon = Owner<HICON, DestroyIconFree>;  // LoadImageW without LR_SHARED
using OwnedWindow = Owner<HWND, DestroyWindowFree>;
using File = Owner<HANDLE, CloseHandleFree>;  // never INVALID_HANDLE_VALUE: use openfile

// The DC of a window's client area (null: the whole screen), released with the owner.
inline WindowDc windowdc(HWND window) {
    return WindowDc(GetDC(window), ReleaseDcFree{window});
}

// CreateFileW's handle, empty where it failed.
inline File openfile(HANDLE opened) {
    return File(opened == INVALID_HANDLE_VALUE ? nullptr : opened);
}

// Selects an object into a DC for the guard's scope (or until restore()); the object it
// replaced goes back after.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(SelectObject(dc, object)) {}
    ~Selection() { restore(); }
    void restore() {
        if (m_old) SelectObject(m_dc, m_old);
        m_old = nullptr;
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// Saves a DC's state (clipping, modes, selections) for the guard's scope (or until
// restore()).
class SavedDc {
  public:
    explicit SavedDc(HDC dc) : m_dc(dc), m_saved(SaveDC(dc)) {}
    ~SavedDc() { restore(); }
    void restore() {
        if (m_saved) RestoreDC(m_dc, m_saved);
        m_saved = 0;
    }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

  private:
    HDC m_dc;
    int m_saved;
};

// A window's WM_PAINT: BeginPaint for the guard's scope, EndPaint after.
class Painting {
  public:
    explicit Painting(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint)) {}
    ~Painting() { EndPaint(m_window, &m_paint); }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    HDC dc() const { return m_dc; }
    const RECT& area() const { return m_paint.rcPaint; }

  private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc;
};

// A memory DC that draws into a bitmap of its own, compatible with another DC. The bitmap is
// selected out before either is freed.
class Canvas {
  public:
    Canvas(HDC like, int width, int height)
        : m_dc(CreateCompatibleDC(like)),
          m_bitmap(CreateCompatibleBitmap(like, width, height)),
          m_selected(m_dc.get(), m_bitmap.get()) {}

    HDC dc() const { return m_dc.get(); }

  private:
    MemoryDc m_dc;
    Bitmap m_bitmap;
    Selection m_selected;  // declared last: undone first
};

}  // namespace win32
