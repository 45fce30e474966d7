// What the dot screen shows, in words, for a screen reader: computed from the pet's state, the
// same for every front end.
#pragma once

#include <string>

#include "pet/record.h"

namespace presentation {

// One sentence for the screen: no pet yet, the greeting's letter, or the pet walking, asleep,
// sick or beside its droppings, with the hunger and exclamation icons when they show, or dead.
// clockrunning tells a living pet from a dead one (the clock stops at death) and from none.
std::string screenwords(const pet::PetRecord& r, bool clockrunning);

}  // namespace presentation
