// libcanberra is loaded by the first call of one of its functions (canberralazy.cpp), not when
// the program starts.
#pragma once

namespace app {

// Gives the library back, with the back ends it brought in; the next call loads it anew. No
// context of it may be left.
void unloadcanberra();

}  // namespace app
