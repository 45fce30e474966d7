#include "storage/savefile.h"

#include <algorithm>

#include "storage/fileio.h"

namespace storage {

namespace {

// Record n (1..17) starts at (n - 1) * 128.
constexpr std::size_t offset(int record) { return static_cast<std::size_t>(record - 1) * kRecordSize; }

std::uint8_t byteat(std::span<const std::uint8_t> b, std::size_t i) { return i < b.size() ? b[i] : 0; }

std::int16_t read16(std::span<const std::uint8_t> b, int record) {
    const std::size_t o = offset(record);
    const auto u = static_cast<std::uint16_t>(byteat(b, o) | (byteat(b, o + 1) << 8));
    return static_cast<std::int16_t>(u);
}

std::int32_t read32(std::span<const std::uint8_t> b, int record) {
    const std::size_t o = offset(record);
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(byteat(b, o + i)) << (8 * i);
    return static_cast<std::int32_t>(u);
}

std::string readtext(std::span<const std::uint8_t> b, int record) {
    const std::size_t o = offset(record);
    const std::size_t length = static_cast<std::uint16_t>(byteat(b, o) | (byteat(b, o + 1) << 8));
    const std::size_t start = o + 2;
    const std::size_t present = b.size() > start ? b.size() - start : 0;
    const std::size_t n = std::min({length, kMaxText, present});
    return std::string(reinterpret_cast<const char*>(b.data()) + (n ? start : 0), n);
}

void write16(std::vector<std::uint8_t>& out, int record, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out[offset(record)] = static_cast<std::uint8_t>(u & 0xFF);
    out[offset(record) + 1] = static_cast<std::uint8_t>(u >> 8);
}

void write32(std::vector<std::uint8_t>& out, int record, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) out[offset(record) + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void writetext(std::vector<std::uint8_t>& out, int record, const std::string& text) {
    const std::size_t n = std::min(text.size(), kMaxText);  // the text must fit its record
    write16(out, record, static_cast<std::int16_t>(n));
    std::copy_n(text.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(offset(record) + 2));
}

}  // namespace

std::string Status::message() const {
    switch (code) {
        case Code::Ok: return {};
        case Code::CannotOpen: return "Could not open the pet file \"" + path + "\": " + reason;
        case Code::ReadFailed: return "Could not read the pet file \"" + path + "\": " + reason;
        case Code::WriteFailed: return "Could not save the pet to \"" + path + "\": " + reason;
        case Code::Damaged:
            return "The pet file \"" + path + "\" is damaged (" + reason +
                   "); the pet was loaded as far as it could be read.";
    }
    return {};
}

void decode(std::span<const std::uint8_t> b, pet::PetRecord& r) {
    r.dummy = read16(b, 1);
    r.time = read16(b, 2);
    r.sleeptime = read16(b, 3);
    r.foodamount = read16(b, 5);
    r.eventtime = read16(b, 6);
    r.lifetime = read32(b, 7);
    r.sickcounter = read16(b, 8);
    r.eventtype = readtext(b, 9);
    r.sleeping = read16(b, 10);
    r.sleeplength = read16(b, 11);
    r.age = read32(b, 12);
    r.sickflag = read16(b, 13);
    r.sleepfor = read16(b, 14);
    r.ageshown = read32(b, 15);
    r.mood = read16(b, 16);
    r.behaviour = read16(b, 17);
}

std::string damage(std::span<const std::uint8_t> b) {
    // The width decode reads from each record; record 4 is not read, record 9 is the text.
    constexpr std::size_t kWidth[kRecordCount] = {2, 2, 2, 0, 2, 2, 4, 2, 2, 2, 2, 4, 2, 2, 4, 2, 2};
    constexpr int kTextRecord = 9;
    const std::size_t size = b.size();
    for (int record = 1; record <= static_cast<int>(kRecordCount); ++record) {
        const std::size_t start = offset(record);
        const std::size_t width = kWidth[record - 1];
        if (size <= start) break;
        if (size < start + width)
            return "the file ends inside the value of record " + std::to_string(record);
        if (record != kTextRecord) continue;
        const std::size_t length = static_cast<std::uint16_t>(b[start] | (b[start + 1] << 8));
        if (length > kMaxText)
            return "the text in record " + std::to_string(record) + " claims " +
                   std::to_string(length) + " bytes, more than its record holds";
        if (size < start + 2 + length)
            return "the text in record " + std::to_string(record) + " runs past the end of the file";
    }
    return {};
}

std::vector<std::uint8_t> encode(const pet::PetRecord& r, std::span<const std::uint8_t> old) {
    std::vector<std::uint8_t> out(std::max(kFileSize, old.size()), 0);
    if (old.size() > kFileSize)
        std::copy(old.begin() + kFileSize, old.end(), out.begin() + kFileSize);
    write32(out, 1, kMagic);
    write16(out, 2, r.time);
    write16(out, 3, r.sleeptime);
    write16(out, 4, r.dummy);
    write16(out, 5, r.foodamount);
    write16(out, 6, r.eventtime);
    write32(out, 7, r.lifetime);
    write16(out, 8, r.sickcounter);
    writetext(out, 9, r.eventtype);
    write16(out, 10, r.sleeping);
    write16(out, 11, r.sleeplength);
    write32(out, 12, r.age);
    write16(out, 13, r.sickflag);
    write16(out, 14, r.sleepfor);
    write32(out, 15, r.ageshown);
    write16(out, 16, r.mood);
    write16(out, 17, r.behaviour);
    return out;
}

Status loaddata(pet::PetRecord& r, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    Status s = readfile(file, bytes, kFileSize, /*create=*/true);
    if (!s.ok()) return s;
    decode(bytes, r);
    if (std::string what = damage(bytes); !what.empty())
        return Status{Status::Code::Damaged, shownpath(file), std::move(what)};
    return s;
}

Status savedata(const pet::PetRecord& r, const std::filesystem::path& file) {
    std::vector<std::uint8_t> old;
    Status s = readfile(file, old, SIZE_MAX, /*create=*/false);
    if (!s.ok()) {
        s.code = Status::Code::WriteFailed;
        return s;
    }
    return replacefile(file, encode(r, old));
}

}  // namespace storage
