// The pet file: 17 records of 128 bytes, little-endian integers, one length-prefixed text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "pet/record.h"
#include "storage/layout.h"

namespace storage {

inline constexpr char kFileName[] = "ctuvik.dat";
// A file that loaded as damaged is kept under its own name with this added, before the first
// save over it.
inline constexpr char kDamagedSuffix[] = ".damaged";

// What decode had to make up for in a file's bytes.
struct Damage {
    enum class Kind {
        None,
        ValueCut,     // the file ends inside the value of the record
        TextTooLong,  // the record's text claims more bytes (length) than its record holds
        TextPastEnd,  // the record's text runs past the end of the file
    };
    Kind kind = Kind::None;
    int record = 0;          // 1..17
    std::size_t length = 0;  // TextTooLong: the length the text claims

    bool any() const { return kind != Kind::None; }
};

// Outcome of reading or writing the file. Nothing is thrown; the caller words it for the user.
struct Status {
    // Damaged: the file was read, but a value is cut off by its end or a text is longer than
    // its record or the file; the record holds what could be read (damage says what was wrong).
    // CopyFailed: the damaged file could not be kept beside it, so it was not saved over; path
    // is the copy's.
    enum class Code { Ok, CannotOpen, ReadFailed, WriteFailed, Damaged, CopyFailed };
    Code code = Code::Ok;
    std::string path;    // the file concerned, as the user should see it
    std::string reason;  // the system's words for what went wrong (empty when notafile)
    // What stood in the way when it is not the file itself: the folder that takes no new file,
    // the place a link points to. Empty otherwise.
    std::string obstacle;
    bool notafile = false;  // the path names a device, a pipe or the like, not a file
    Damage damage;          // when Damaged

    bool ok() const { return code == Code::Ok; }
};

// Fills the record from file bytes, read as if padded with zeros to 17 records. isontop is not
// stored; dummy comes from the first two bytes of record 1.
void decode(std::span<const std::uint8_t> bytes, pet::PetRecord& r);

// What decode had to make up for in these bytes: a value that the end of the file cuts off, or
// a text longer than its record or than the file. A file that simply ends between values (an
// empty one included) is not damaged.
Damage damage(std::span<const std::uint8_t> bytes);

// The complete new file: 17 records with zero filler, followed by whatever the old file held
// after record 17.
std::vector<std::uint8_t> encode(const pet::PetRecord& r, std::span<const std::uint8_t> old);
// Only the 17 records.
std::array<std::uint8_t, kFileSize> encoderecords(const pet::PetRecord& r);

// Reads the file into the record, creating it empty when it does not exist. When the file
// cannot be opened or read the record is left as it was; when it is damaged the record takes
// what could be read and the status says what was wrong.
Status loaddata(pet::PetRecord& r, const std::filesystem::path& file);

// Writes the record. The old file is replaced whole or not at all; its bytes after record 17 are
// kept. A link is followed: the file it points to is replaced (or created) and the link stays.
Status savedata(const pet::PetRecord& r, const std::filesystem::path& file);

// Where a damaged file is kept: beside it, its name with kDamagedSuffix added.
std::filesystem::path damagedcopy(const std::filesystem::path& file);
// Keeps the file's bytes as they are at damagedcopy(file), replacing an older copy whole.
Status keepdamaged(const std::filesystem::path& file);

}  // namespace storage
