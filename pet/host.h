// What the pet core asks of its surroundings. The desktop program implements it with real
// windows, a timer and a sound player; tests and the scripted driver fake it.
#pragma once

namespace pet {

class Host {
  public:
    virtual ~Host() = default;
    // Play the alert sound once, without waiting for it.
    virtual void soundcue() = 0;
    // Start or stop the one-second clock. Starting a running clock keeps it running.
    virtual void startclock() = 0;
    virtual void stopclock() = 0;
    // Statistics refresh: recompute the statistics window's texts, creating it hidden first
    // when it does not exist.
    virtual void loadform2() = 0;
    // Show the options window (at most one exists), or close it.
    virtual void showoptions() = 0;
    virtual void closeoptions() = 0;
};

}  // namespace pet
