/*
 * Sets up each core test: the pet core gets its own scratch folder and file, a counting host and
 * queued draws, and starts on a cleared grid; livingpet then loads a living record and starts the
 * clock.
 */
#include "tests/core/fixture.h"

#include "tests/support/pets.h"
#include "tests/support/testname.h"

namespace coretest {

void lightall(pet::Tuvik& t) {
    for (int x = 0; x < display::kSide; ++x)
        for (int y = 0; y < display::kSide; ++y) t.doton(x, y);
}

PetTest::PetTest()
    : scratch(testsupport::testname()),
      dir(scratch.path()),
      file(scratch.file()),
      tuvik(host, random, file),
      rec(tuvik.record()) {
    tuvik.setupdots();
    tuvik.alldotsoff();
}

void PetTest::livingpet() {
    const pet::PetRecord living = testsupport::livingpet();
    rec = living;
    tuvik.start();  // clock running; the draws it takes are overwritten below
    rec.eventtime = living.eventtime;
    rec.sleeptime = living.sleeptime;
    rec.eventtype = living.eventtype;
    // Zeroes the counters, so tests see only host calls made after setup.
    host = CountingHost{};
}

}  // namespace coretest
