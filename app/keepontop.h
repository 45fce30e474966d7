// Keeping one of the program's own windows on top, for settopmost outside Windows.
#pragma once

#include "presentation/topmost.h"

namespace app {

// Sets or clears the stays-on-top hint of the program's window with this handle, in place and
// without recreating it. False when the handle names no window of ours.
bool keepontop(presentation::WindowHandle handle, bool on);

}  // namespace app
