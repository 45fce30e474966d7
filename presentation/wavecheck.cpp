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

bool goodformat(std::span<const std::uint8_t> b, std::size_t body, std::uint32_t size) {
    if (size < 16) return false;
    const std::uint16_t tag = u16at(b, body);
    const std::uint16_t channels = u16at(b, body + 2);
    const std::uint32_t rate = u32at(b, body + 4);
    const std::uint32_t byterate = u32at(b, body + 8);
    const std::uint16_t blockalign = u16at(b, body + 12);
    const std::uint16_t bits = u16at(b, body + 14);
    const bool integer = (tag == kIntegerPcm || tag == kExtensible) &&
                         (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = (tag == kFloatPcm || tag == kExtensible) && bits == 32;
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
