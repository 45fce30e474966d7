/*
 * Flips isontop: any nonzero value counts as on and becomes 0.
 */
#include "pet/ontop.h"

namespace pet {

bool ontoptoggle(PetRecord& r) {
    if (r.isontop == 0) {
        r.isontop = kTrue;
        return true;
    }
    r.isontop = kFalse;
    return false;
}

}  // namespace pet
