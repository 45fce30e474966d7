// The main window's frame under X11: a title and a border, and nothing on the title bar.
#pragma once

class QWidget;

namespace app {

// Tells the window manager, through the Motif hints, that the window has a title and a border
// only (no menu, no minimise or maximise button, no resize handles) and may be moved and
// closed, so that Alt+F4 and the manager's own close work; a close from the manager saves as X
// does. Managers that honour the hints may still draw a close button. Qt writes only the
// functions part of the hints for such a window, which some window managers (openbox) answer
// with every title-bar button. The hints stay with the window: reapplyframehints writes them
// again after Qt has rewritten them (a change of window flags). Does nothing outside X11.
// Creates the native window when it does not exist yet.
void keepframehints(QWidget& window);
void reapplyframehints(QWidget& window);

}  // namespace app
