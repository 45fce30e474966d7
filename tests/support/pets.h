// Pets that tests start from.
#pragma once

#include "pet/record.h"

namespace testsupport {

// A living pet between ticks: awake and well, past its greeting (time 100), a thousand ticks
// into a life of twenty thousand, fed and content at 5, with nothing due for thousands of ticks
// (its next trouble, a sickness, at 5000, its sleep at 6000). A test changes what it looks at.
pet::PetRecord livingpet();

}  // namespace testsupport
