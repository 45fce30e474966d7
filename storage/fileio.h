// Whole-file reads and crash-safe whole-file replacement, with failures as values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "storage/savefile.h"

namespace storage {

// Reads at most maxbytes from the start of the file. A missing file gives no bytes; with create
// it is also created empty. A directory or an unreadable file is an error.
Status readfile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                std::size_t maxbytes, bool create);

// Replaces the file's contents: the new contents go to a file beside it, reach the disk, and
// are renamed over it, so a crash leaves either the old file or the new one. Where the
// directory takes no new file but the file itself is writable, it is rewritten in place.
Status replacefile(const std::filesystem::path& file, const std::vector<std::uint8_t>& contents);

// The path as the user should see it in a message.
std::string shownpath(const std::filesystem::path& file);

}  // namespace storage
