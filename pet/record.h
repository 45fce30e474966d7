// The one pet's whole state. Flags (sleeping, sickflag, isontop) hold -1 for true and 0 for
// false; every test compares with exactly one of the two.
#pragma once

#include <cstdint>
#include <string>

namespace pet {

inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

struct PetRecord {
    std::int16_t time = 0;
    std::int32_t lifetime = 0;
    std::int16_t eventtime = 0;
    std::int16_t sleeptime = 0;
    std::int16_t sickcounter = 0;
    std::string eventtype;
    std::int16_t sleeping = 0;
    std::int16_t sleeplength = 0;
    std::int32_t age = 0;
    std::int16_t sickflag = 0;
    std::int16_t sleepfor = 0;
    std::int16_t dummy = 0;
    std::int16_t foodamount = 0;
    std::int32_t ageshown = 0;
    std::int16_t isontop = 0;
    std::int16_t mood = 0;
    std::int16_t behaviour = 0;

    bool operator==(const PetRecord&) const = default;
};

// The pending trouble's kind: "poo" is droppings, any other text sickness.
inline bool isdroppings(const PetRecord& r) {
    return r.eventtype == "poo";
}

}  // namespace pet
