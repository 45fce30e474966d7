// The program's command line and the choice of display, before any window exists.
#pragma once

#include <string>
#include <utility>

struct xcb_connection_t;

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

// The check's own connection to the X server it found, held open until the application has
// opened its own: an X server with no other client resets when its last client leaves, and a
// connection that falls into the reset is refused. Closed by release() or on destruction.
class HeldDisplay {
  public:
    HeldDisplay() = default;
    explicit HeldDisplay(xcb_connection_t* connection) : m_connection(connection) {}
    HeldDisplay(HeldDisplay&& other) noexcept
        : m_connection(std::exchange(other.m_connection, nullptr)) {}
    HeldDisplay& operator=(HeldDisplay&& other) noexcept;
    ~HeldDisplay() { release(); }

    explicit operator bool() const { return m_connection != nullptr; }
    void release();

  private:
    xcb_connection_t* m_connection = nullptr;
};

struct DisplayChoice {
    std::string problem;  // empty when a display can be opened, else a one-line reason
    HeldDisplay held;     // release it once QApplication exists
};

// Chooses the display before QApplication opens it. In a Wayland session with an X server too
// (XWayland) the toy runs on X, where its fixed place and keeping on top work; a platform the
// user chose (QT_QPA_PLATFORM or -platform) is kept.
DisplayChoice choosedisplay(int argc, char** argv);

}  // namespace app
