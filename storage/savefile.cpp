/*
 * Converts the pet record to and from the file's fixed layout by walking kLayout's slots, each
 * giving an offset, widths and a record field as a member pointer. decode reads every slot that is
 * not write-only, damage checks the same bytes for cut values and overlong texts, and
 * encoderecords writes every slot, the magic included, into a zeroed array. loaddata reads through
 * readfile, keepdamaged copies through replacefile, and savedata hands only the records to
 * replacehead.
 */
#include "storage/savefile.h"

#include <algorithm>
#include <cstdint>

#include "storage/fileio.h"

namespace storage {

namespace {

// Reads past the end give zero, which is how a short file decodes as if padded with zeros.
std::uint8_t byteat(std::span<const std::uint8_t> b, std::size_t i) {
    return i < b.size() ? b[i] : 0;
}

// A little-endian value of the given byte count; bytes past the end read as zero.
std::uint32_t readle(std::span<const std::uint8_t> b, std::size_t at, std::size_t width) {
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < width; ++i)
        u |= static_cast<std::uint32_t>(byteat(b, at + i)) << (8 * i);
    return u;
}

void writele(std::span<std::uint8_t> out, std::size_t at, std::size_t width, std::uint32_t u) {
    // There is no bounds check: the only caller is write, whose out is the kFileSize array from
    // encoderecords.
    for (std::size_t i = 0; i < width; ++i) out[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// At most 126 characters, and only those present in the text's own record.
std::string readtext(std::span<const std::uint8_t> b, std::size_t at) {
    const std::size_t length = readle(b, at, 2);
    const std::size_t start = at + 2;
    const std::size_t present = b.size() > start ? b.size() - start : 0;
    // The claimed length is cut to kMaxText and to the bytes still present; for example, a claimed
    // 200 with 50 bytes left gives 50.
    const std::size_t n = std::min({length, kMaxText, present});
    // When n is 0 the pointer stays at data(), so no offset past the end is formed.
    return std::string(reinterpret_cast<const char*>(b.data()) + (n ? start : 0), n);
}

void read(std::span<const std::uint8_t> b, const Slot& s, pet::PetRecord& r) {
    const std::size_t at = s.offset();
    // The three tests are independent, so every member pointer the slot names gets its value; the
    // casts keep the low bytes.
    if (s.field.int16) r.*s.field.int16 = static_cast<std::int16_t>(readle(b, at, 2));
    if (s.field.int32) r.*s.field.int32 = static_cast<std::int32_t>(readle(b, at, 4));
    if (s.field.text) r.*s.field.text = readtext(b, at);
}

void write(std::span<std::uint8_t> out, const Slot& s, const pet::PetRecord& r) {
    const std::size_t at = s.offset();
    // The magic slot ignores the record and writes kMagic at the slot's own write width.
    if (s.use == Use::Magic) {
        writele(out, at, s.writewidth(), static_cast<std::uint32_t>(kMagic));
    } else if (s.field.int16) {
        writele(out, at, 2, static_cast<std::uint16_t>(r.*s.field.int16));
    } else if (s.field.int32) {
        writele(out, at, 4, static_cast<std::uint32_t>(r.*s.field.int32));
    } else {
        const std::string& text = r.*s.field.text;
        const std::size_t n = std::min(text.size(), kMaxText);  // the text must fit its record
        // The stored length is the truncated count, so a reloaded text never claims more than
        // kMaxText.
        writele(out, at, 2, static_cast<std::uint32_t>(n));
        std::copy_n(text.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(at + 2));
    }
}

}  // namespace

void decode(std::span<const std::uint8_t> b, pet::PetRecord& r) {
    for (const Slot& s : kLayout)
        if (s.use != Use::WriteOnly) read(b, s, r);
}

Damage damage(std::span<const std::uint8_t> b) {
    const std::size_t size = b.size();
    for (const Slot& s : kLayout) {
        const std::size_t start = s.offset();
        // The check stops at the first slot that starts at or past the end, so a file that ends
        // exactly where a slot would begin reports no damage.
        if (size <= start) break;
        if (size < start + s.readwidth()) return {Damage::Kind::ValueCut, s.record};
        // Length checks apply only to text slots that decode reads.
        if (!s.field.text || s.use == Use::WriteOnly) continue;
        const std::size_t length = readle(b, start, 2);
        // A claimed length of 200 is TextTooLong with length 200, even when the file does hold 200
        // more bytes.
        if (length > kMaxText) return {Damage::Kind::TextTooLong, s.record, length};
        if (size < start + 2 + length) return {Damage::Kind::TextPastEnd, s.record};
    }
    return {};
}

std::array<std::uint8_t, kFileSize> encoderecords(const pet::PetRecord& r) {
    std::array<std::uint8_t, kFileSize> out{};
    for (const Slot& s : kLayout) write(out, s, r);
    return out;
}

std::vector<std::uint8_t> encode(const pet::PetRecord& r, std::span<const std::uint8_t> old) {
    // The new file is at least kFileSize bytes; a longer old file keeps its size, with its tail
    // copied unchanged after the records.
    std::vector<std::uint8_t> out(std::max(kFileSize, old.size()));
    const auto records = encoderecords(r);
    std::copy(records.begin(), records.end(), out.begin());
    if (old.size() > kFileSize)
        std::copy(old.begin() + kFileSize, old.end(), out.begin() + kFileSize);
    return out;
}

Status loaddata(pet::PetRecord& r, const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    Status s = readfile(file, bytes, kFileSize, /*create=*/true);
    if (!s.ok()) return s;
    // decode runs before damage, so a damaged file still fills the record with what could be read.
    decode(bytes, r);
    if (const Damage what = damage(bytes); what.any()) {
        s.code = Status::Code::Damaged;
        s.path = shownpath(file);
        s.damage = what;
    }
    return s;
}

Status savedata(const pet::PetRecord& r, const std::filesystem::path& file) {
    return replacehead(file, encoderecords(r));
}

std::filesystem::path damagedcopy(const std::filesystem::path& file) {
    std::filesystem::path copy = file;
    copy += kDamagedSuffix;
    return copy;
}

Status keepdamaged(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    const std::filesystem::path copy = damagedcopy(file);
    // SIZE_MAX asks for the whole file, tail included, so the copy keeps every byte.
    Status s = readfile(file, bytes, SIZE_MAX, /*create=*/false);
    if (s.ok()) s = replacefile(copy, bytes);
    if (!s.ok()) {
        // A failure in either reading the original or writing the copy is reported as CopyFailed
        // against the copy's path, with the reason kept from the failing call.
        s.code = Status::Code::CopyFailed;
        s.path = shownpath(copy);
    }
    return s;
}

}  // namespace storage
