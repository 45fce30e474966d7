// Surroundings that ignore every request: for playing the pet headless (benchmarks, fuzzing,
// long simulated lives). Derive from it to watch one request.
#pragma once

#include "pet/host.h"

namespace pet {

class NullHost : public Host {
  public:
    void soundcue() override {}
    void startclock() override {}
    void stopclock() override {}
    void loadform2() override {}
    void showoptions() override {}
    void closeoptions() override {}
};

}  // namespace pet
