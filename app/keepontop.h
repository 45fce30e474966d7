// Keeping the main window above all others, or not.
#pragma once

class QWidget;

namespace app {

// Sets or clears the window's stays-on-top hint in place, without recreating or hiding it;
// nothing before the window exists.
void keepontop(QWidget& widget, bool on);

}  // namespace app
