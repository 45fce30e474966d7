// The statistics window's texts, computed from the pet record, and its on-top button's captions.
#pragma once

#include <string>
#include <string_view>

#include "pet/record.h"

namespace presentation {

struct StatsTexts {
    std::string age;        // lAge
    std::string food;       // lFood
    std::string alive;      // lDead
    std::string behaviour;  // lbehaviour
    std::string mood;       // lhappy
};

// The statistics text rules: the five texts from the record's current values.
StatsTexts statstexts(const pet::PetRecord& r);

inline constexpr char kNotOnTopCaption[] = "Not on top";
inline constexpr char kOnTopCaption[] = "on top";

// The on-top button's caption once the toy is kept on top (true) or not.
inline std::string_view ontopcaption(bool ontop) {
    return ontop ? kOnTopCaption : kNotOnTopCaption;
}

// Decimal text of a real number with at most 15 significant digits, no trailing zeros and
// no decimal point when it is whole.
std::string realtext(double v);

}  // namespace presentation
