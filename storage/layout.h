// The pet file's byte layout as one table: which record holds which field, and how wide. Reading
// (decode), writing (encode) and the damage check all walk this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "pet/fields.h"
#include "pet/record.h"

namespace storage {

inline constexpr std::size_t kRecordSize = 128;
inline constexpr std::size_t kRecordCount = 17;
inline constexpr std::size_t kFileSize = kRecordSize * kRecordCount;  // 2176
inline constexpr std::size_t kMaxText = kRecordSize - 2;              // 126
inline constexpr std::int32_t kMagic = 437983;                        // record 1

// How a value is stored at the start of its record: a little-endian integer, or a 16-bit
// little-endian length followed by that many characters.
enum class Width : std::uint8_t { Int16, Int32, Text };

// One pet field, by its member (pet::kFields names them all).
struct FieldRef : pet::Member {
    using pet::Member::Member;

    constexpr Width width() const {
        return int16 ? Width::Int16 : int32 ? Width::Int32 : Width::Text;
    }
};

// What happens to a record's value.
enum class Use : std::uint8_t {
    Field,      // written from the field and read back into it
    Magic,      // written as kMagic; the reader takes as much of it as the field holds
    WriteOnly,  // written from the field, never read
};

struct Slot {
    int record;   // 1..17
    Width width;  // as written
    FieldRef field;
    Use use = Use::Field;

    constexpr std::size_t offset() const {
        return static_cast<std::size_t>(record - 1) * kRecordSize;
    }
    // Bytes the reader takes from the record's start (a text: its length; the characters follow).
    constexpr std::size_t readwidth() const {
        if (use == Use::WriteOnly) return 0;
        return field.width() == Width::Int32 ? 4 : 2;
    }
    constexpr std::size_t writewidth() const { return width == Width::Int32 ? 4 : 2; }
};

// isontop is not stored. dummy is read from record 1 (the low half of kMagic) and written to
// record 4, which nobody reads.
inline constexpr std::array<Slot, kRecordCount> kLayout{{
    {1, Width::Int32, &pet::PetRecord::dummy, Use::Magic},
    {2, Width::Int16, &pet::PetRecord::time},
    {3, Width::Int16, &pet::PetRecord::sleeptime},
    {4, Width::Int16, &pet::PetRecord::dummy, Use::WriteOnly},
    {5, Width::Int16, &pet::PetRecord::foodamount},
    {6, Width::Int16, &pet::PetRecord::eventtime},
    {7, Width::Int32, &pet::PetRecord::lifetime},
    {8, Width::Int16, &pet::PetRecord::sickcounter},
    {9, Width::Text, &pet::PetRecord::eventtype},
    {10, Width::Int16, &pet::PetRecord::sleeping},
    {11, Width::Int16, &pet::PetRecord::sleeplength},
    {12, Width::Int32, &pet::PetRecord::age},
    {13, Width::Int16, &pet::PetRecord::sickflag},
    {14, Width::Int16, &pet::PetRecord::sleepfor},
    {15, Width::Int32, &pet::PetRecord::ageshown},
    {16, Width::Int16, &pet::PetRecord::mood},
    {17, Width::Int16, &pet::PetRecord::behaviour},
}};

namespace layoutcheck {

// Records in order, one each, every value inside its record, the stored width the field's own
// (but for the constant in record 1, which the reader cuts to its 16-bit field).
constexpr bool wellformed() {
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const Slot& s = kLayout[i];
        if (s.record != static_cast<int>(i) + 1 || s.offset() != i * kRecordSize) return false;
        if (s.writewidth() > kRecordSize || s.readwidth() > s.writewidth()) return false;
        if (s.use != Use::Magic && s.width != s.field.width()) return false;
    }
    return true;
}

constexpr std::size_t end() {
    return kLayout.back().offset() + kRecordSize;
}

}  // namespace layoutcheck

static_assert(layoutcheck::wellformed());
static_assert(layoutcheck::end() == kFileSize && kFileSize == 2176);
static_assert(kLayout[0].offset() == 0 && kLayout[0].use == Use::Magic &&
              kLayout[0].readwidth() == 2);
static_assert(kLayout[3].offset() == 384 && kLayout[3].use == Use::WriteOnly);
static_assert(kLayout[5].offset() == 640 && kLayout[5].field.int16 == &pet::PetRecord::eventtime);
static_assert(kLayout[8].offset() == 1024 && kLayout[8].width == Width::Text);
static_assert(kLayout[16].offset() == 2048 &&
              kLayout[16].field.int16 == &pet::PetRecord::behaviour);

}  // namespace storage
