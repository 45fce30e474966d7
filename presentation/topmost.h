// Keeping a window above all others.
#pragma once

#include <cstdint>

namespace presentation {

// A native window: an HWND on Windows, an X11 window id or a toolkit's id elsewhere.
using WindowHandle = std::uintptr_t;

// Puts the window into the topmost band (flag -1) or takes it out (any other flag). Returns the
// system's result for -1 (non-zero on success) and 0 otherwise, whatever the second call gave.
std::int32_t settopmost(WindowHandle handle, std::int16_t flag);

// Outside Windows the front end says how a window of its own is kept on top: the call returns
// whether the handle named one of its windows. Without one, settopmost does nothing.
using KeepOnTop = bool (*)(WindowHandle handle, bool on);
void setkeepontop(KeepOnTop keep);

}  // namespace presentation
