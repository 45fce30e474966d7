/*
 * Builds one fixed pet record with designated initialisers; fields left unnamed take their
 * defaults, and tests copy the record and adjust it.
 */
#include "tests/support/pets.h"

namespace testsupport {

pet::PetRecord livingpet() {
    return {.time = 100,
            .lifetime = 20000,
            .eventtime = 5000,
            .sleeptime = 6000,
            .eventtype = "sick",
            .age = 1000,
            .foodamount = 5,
            .ageshown = 1000,
            .mood = 5,
            .behaviour = 5};
}

}  // namespace testsupport
