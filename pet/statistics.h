// What the statistics window shows, computed from the pet record, and its on-top toggle.
#pragma once

#include <string>

#include "pet/record.h"

namespace pet {

struct StatsTexts {
    std::string age;        // lAge
    std::string food;       // lFood
    std::string alive;      // lDead
    std::string behaviour;  // lbehaviour
    std::string mood;       // lhappy
};

StatsTexts statstexts(const PetRecord& r);

inline constexpr char kNotOnTopCaption[] = "Not on top";
inline constexpr char kOnTopCaption[] = "on top";

// The toggle's decision: which main-window call to make and the caption the button gets.
struct OnTopChange {
    bool ontop;           // true: call ontop; false: call notontop
    const char* caption;  // the button's new caption
};

// Flips isontop and says what the window must do; the choice rests on isontop alone.
OnTopChange ontoptoggle(PetRecord& r);

// Decimal text of a real number with at most 15 significant digits, no trailing zeros and
// no decimal point when it is whole.
std::string realtext(double v);

}  // namespace pet
