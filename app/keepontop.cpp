#include "app/keepontop.h"

#include <QWidget>
#include <QWindow>

#include "app/framehints.h"

namespace app {

// Changes the hint on the live window, and tells the widget without letting it recreate the
// window (QWidget::setWindowFlags would hide and recreate it).
void keepontop(QWidget& widget, bool on) {
    QWindow* window = widget.windowHandle();
    if (!window) return;  // not created yet: nothing shows
    window->setFlag(Qt::WindowStaysOnTopHint, on);
    widget.overrideWindowFlags(on ? widget.windowFlags() | Qt::WindowStaysOnTopHint
                                  : widget.windowFlags() & ~Qt::WindowStaysOnTopHint);
    // A change of flags has Qt write the window manager hints anew.
    reapplyframehints(widget);
}

}  // namespace app
