// The statistics window's on-top toggle: what it decides about the pet record.
#pragma once

#include "pet/record.h"

namespace pet {

// Flips isontop and says which main-window call to make: true for ontop, false for notontop.
// The choice rests on isontop alone.
bool ontoptoggle(PetRecord& r);

}  // namespace pet
