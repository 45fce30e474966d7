// The alert sound's file, and whether a sound file is one the toy hands to a player: a complete
// WAVE file of a plausible PCM format. Anything else (cut short, a rate of 1 Hz, 65535 channels)
// gets the built-in copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace presentation {

// The alert sound, in the working directory; the built-in copy carries the same name.
inline constexpr std::string_view kSoundFile = "sound1.mus";

// Sound files larger than this are not read at all.
inline constexpr std::size_t kLargestSound = 16 * 1024 * 1024;

// Accepted: RIFF/WAVE whose chunks lie inside the file, a "fmt " chunk before a non-empty
// "data" chunk, integer PCM (8, 16, 24 or 32 bits) or float (32 bits), either plain or as the
// sub-format of an extensible format whose extension is whole (22 bytes, valid bits from 1 to
// the sample's size), 1 to 8 channels, 8 000 to 192 000 samples a second, and a block size that
// matches. Any other sub-format (A-law, mu-law, compressed) is refused: no player here decodes
// it.
bool iscompletewave(std::span<const std::uint8_t> bytes);

}  // namespace presentation
