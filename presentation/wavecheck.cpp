#include "presentation/wavecheck.h"

#include <cstring>

namespace presentation {

namespace {

std::uint32_t u32at(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t u16at(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tagat(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint16_t kFloatPcm = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// The extensible format's extension: its size, the valid bits of a sample, the speaker mask and
// the sub-format, a GUID whose first two bytes are the plain format's tag and whose other
// fourteen are these.
constexpr std::size_t kPlainFormat = 16;
constexpr std::uint16_t kExtensionSize = 22;
constexpr std::uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The sample encoding a format chunk names: the plain tag, or an extensible format's
// sub-format (PCM or IEEE float only) when its extension is whole and its valid bits fit the
// sample. 0 for anything else.
std::uint16_t encoding(std::span<const std::uint8_t> b, std::size_t body, std::uint32_t size,
                       std::uint16_t bits) {
    const std::uint16_t tag = u16at(b, body);
    if (tag != kExtensible) return tag;
    if (size < kPlainFormat + 2 + kExtensionSize) return 0;
    const std::size_t extension = body + kPlainFormat;
    if (u16at(b, extension) < kExtensionSize) return 0;
    const std::uint16_t valid = u16at(b, extension + 2);
    if (valid == 0 || valid > bits) return 0;
    const std::size_t guid = extension + 8;
    if (std::memcmp(b.data() + guid + 2, kSubFormatTail, sizeof kSubFormatTail) != 0) return 0;
    const std::uint16_t sub = u16at(b, guid);
    return sub == kIntegerPcm || sub == kFloatPcm ? sub : 0;
}

bool goodformat(std::span<const std::uint8_t> b, std::size_t body, std::uint32_t size) {
    if (size < kPlainFormat) return false;
    const std::uint16_t channels = u16at(b, body + 2);
    const std::uint32_t rate = u32at(b, body + 4);
    const std::uint32_t byterate = u32at(b, body + 8);
    const std::uint16_t blockalign = u16at(b, body + 12);
    const std::uint16_t bits = u16at(b, body + 14);
    const std::uint16_t tag = encoding(b, body, size, bits);
    const bool integer =
        tag == kIntegerPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = tag == kFloatPcm && bits == 32;
    if (!integer && !real) return false;
    if (channels < 1 || channels > 8) return false;
    if (rate < 8000 || rate > 192000) return false;
    const std::uint32_t block = channels * (bits / 8u);
    return blockalign == block && byterate == rate * block;
}

}  // namespace

bool iscompletewave(std::span<const std::uint8_t> b) {
    if (b.size() < 12 || b.size() > kLargestSound) return false;
    if (!tagat(b, 0, "RIFF") || !tagat(b, 8, "WAVE")) return false;
    const std::uint64_t end = 8 + std::uint64_t{u32at(b, 4)};
    if (end > b.size()) return false;
    bool format = false;
    std::uint32_t blockalign = 0;
    std::uint64_t at = 12;
    while (at + 8 <= end) {
        const std::size_t here = static_cast<std::size_t>(at);
        const std::uint32_t size = u32at(b, here + 4);
        const std::uint64_t body = at + 8;
        if (body + size > end) return false;
        if (tagat(b, here, "fmt ")) {
            format = goodformat(b, static_cast<std::size_t>(body), size);
            if (format) blockalign = u16at(b, static_cast<std::size_t>(body) + 12);
        }
        if (tagat(b, here, "data")) return format && size >= blockalign && size > 0;
        at = body + size + (size & 1u);  // chunks are padded to even lengths
    }
    return false;
}

}  // namespace presentation
