// The display connection breaking (the X server ended, the remote session dropped). Qt's X11
// back end then warns "The X11 connection broke" and calls exit(1) at once, from inside the
// event loop: no event, no aboutToQuit, no destructor of the windows. The warning is the one
// moment left, so a message handler watches for it and runs an action before passing the
// message on.
#pragma once

#include <QtGlobal>
#include <functional>

namespace app {

class DisplayLost {
  public:
    // Runs action, once, when the display connection breaks, while this object lives.
    explicit DisplayLost(std::function<void()> action);
    ~DisplayLost();
    DisplayLost(const DisplayLost&) = delete;
    DisplayLost& operator=(const DisplayLost&) = delete;

    // Whether a message from the toolkit says the display connection broke.
    static bool saysdisplaylost(const QString& message);
};

}  // namespace app
