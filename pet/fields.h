// The pet record's fields by name, in the record's order: the one table for everything that
// names them or walks them (the scripted driver's set and dump, the tests); the save file's
// layout refers to the same members.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pet/record.h"

namespace pet {

// One field, by its member: a 16-bit or a 32-bit integer, or the text.
struct Member {
    std::int16_t PetRecord::*int16 = nullptr;
    std::int32_t PetRecord::*int32 = nullptr;
    std::string PetRecord::*text = nullptr;

    constexpr Member(std::int16_t PetRecord::*m) : int16(m) {}
    constexpr Member(std::int32_t PetRecord::*m) : int32(m) {}
    constexpr Member(std::string PetRecord::*m) : text(m) {}

    constexpr bool operator==(const Member&) const = default;
};

struct Field {
    std::string_view name;
    Member member;
};

inline constexpr std::array<Field, 17> kFields{{
    {"time", &PetRecord::time},
    {"lifetime", &PetRecord::lifetime},
    {"eventtime", &PetRecord::eventtime},
    {"sleeptime", &PetRecord::sleeptime},
    {"sickcounter", &PetRecord::sickcounter},
    {"eventtype", &PetRecord::eventtype},
    {"sleeping", &PetRecord::sleeping},
    {"sleeplength", &PetRecord::sleeplength},
    {"age", &PetRecord::age},
    {"sickflag", &PetRecord::sickflag},
    {"sleepfor", &PetRecord::sleepfor},
    {"dummy", &PetRecord::dummy},
    {"foodamount", &PetRecord::foodamount},
    {"ageshown", &PetRecord::ageshown},
    {"isontop", &PetRecord::isontop},
    {"mood", &PetRecord::mood},
    {"behaviour", &PetRecord::behaviour},
}};

// The field of this name, or null.
constexpr const Field* findfield(std::string_view name) {
    for (const Field& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

// Calls visit with the field's value in the record: std::int16_t&, std::int32_t& or
// std::string& (const for a const record).
template <class Record, class Visit>
decltype(auto) withvalue(Record& r, const Member& m, Visit&& visit) {
    if (m.int16) return visit(r.*m.int16);
    if (m.int32) return visit(r.*m.int32);
    return visit(r.*m.text);
}

namespace fieldcheck {

// No name and no member twice.
constexpr bool distinct() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        for (std::size_t j = i + 1; j < kFields.size(); ++j)
            if (kFields[i].name == kFields[j].name || kFields[i].member == kFields[j].member)
                return false;
    return true;
}

}  // namespace fieldcheck

static_assert(fieldcheck::distinct());
// PetRecord has exactly as many fields as the table: this stops compiling when one is added
// or removed without the table.
[[maybe_unused]] inline void everyfieldlisted(const PetRecord& r) {
    [[maybe_unused]] const auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15,
                                  f16, f17] = r;
    static_assert(kFields.size() == 17);
}

}  // namespace pet
