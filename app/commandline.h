// The program's command line and the choice of display, before any window exists.
#pragma once

#include <string>

namespace app {

// What to do after reading the command line.
struct Launch {
    bool run = true;  // go on and open the toy; otherwise end with status
    int status = 0;
};

// Reads the options: --help and --version print to standard output and end with status 0; an
// unknown option or an argument is reported on standard error and ends with status 2. Qt's own
// options (-platform, -display, -style, ...) are let through for QApplication. Needs no display
// and touches no file.
Launch readcommandline(int argc, char** argv);

// Chooses the display before QApplication opens it. In a Wayland session with an X server too
// (XWayland) the toy runs on X, where its fixed place and keeping on top work; a platform the
// user chose (QT_QPA_PLATFORM or -platform) is kept. Returns an empty string when a display
// can be opened, else a one-line reason.
std::string choosedisplay(int argc, char** argv);

}  // namespace app
