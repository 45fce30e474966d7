// What the statistics window asks for, each time it shows the pet: its five texts and whether
// the toy is kept on top. The controller answers; the window keeps no reference into the record.
#pragma once

#include "presentation/statstexts.h"

namespace presentation {

class StatisticsSource {
  public:
    virtual ~StatisticsSource() = default;
    // The five texts as the pet record gives them now.
    virtual StatsTexts statstexts() const = 0;
    // isontop: the on-top button's checked state.
    virtual bool keptontop() const = 0;
};

}  // namespace presentation
