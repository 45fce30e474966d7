// A pet core with faked surroundings, queued draws and a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "pet/host.h"
#include "pet/random.h"
#include "pet/tuvik.h"
#include "tests/support/grid.h"
#include "tests/support/scratch.h"

namespace coretest {

struct CountingHost final : pet::Host {
    void soundcue() override { ++sounds; }
    void startclock() override { ++starts; }
    void stopclock() override { ++stops; }
    void loadform2() override { ++refreshes; }
    void showoptions() override { ++options; }
    void closeoptions() override { ++closes; }
    int sounds = 0, starts = 0, stops = 0, refreshes = 0, options = 0, closes = 0;
};

// Every dot lit.
void lightall(pet::Tuvik& t);

class PetTest : public ::testing::Test {
  protected:
    PetTest();

    void draws(std::initializer_list<float> rs) {
        for (float r : rs) random.queue(r);
    }
    // What the given pictures, drawn in order, leave on a cleared grid.
    template <class... Picture>
    std::string alone(const Picture&... pictures) {
        pet::QueuedRandom r;
        CountingHost h;
        pet::Tuvik other(h, r, dir / "unused");
        other.alldotsoff();
        (..., other.draw(pictures));
        return testsupport::render(other.grid());
    }
    // A live, awake pet between ticks, cleared grid, clock running, with nothing due soon.
    void livingpet();

    testsupport::ScratchDir scratch;
    const std::filesystem::path& dir;
    std::filesystem::path file;
    CountingHost host;
    pet::QueuedRandom random;
    pet::Tuvik tuvik;
    pet::PetRecord& rec;
};

}  // namespace coretest
