// The scripted driver: runs the pet core from a text script with faked surroundings and prints
// what a tester needs to see. See the README for the command list.
#pragma once

#include <iosfwd>

namespace driver {

// Runs the script to its end or to "key X". Returns the process exit status: 0 on success,
// 2 for a malformed line (reported on err with its line number), 1 when saving at X failed.
int runscript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace driver
