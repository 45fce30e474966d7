// The scripted driver: runs the main window's controller from a text script, with a front end
// that counts what windows would show, and prints what a tester needs to see. See the README
// for the command list.
#pragma once

#include <iosfwd>

namespace driver {

// Runs the script to its end or until the program quits (key X). Returns the process exit
// status: 0 on success, 2 for a malformed line (reported on err with its line number), 1 when
// the run ends with the quit-without-saving question open, else the status the program quit
// with.
int runscript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace driver
