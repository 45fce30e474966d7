// Whole files as bytes, for tests that prepare a file or compare one byte for byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes; none when it cannot be read (a missing file reads as empty).
Bytes readbytes(const std::filesystem::path& file);
// Replaces the file's contents. Throws std::runtime_error when the file cannot be written.
void writebytes(const std::filesystem::path& file, const Bytes& bytes);

}  // namespace testsupport
