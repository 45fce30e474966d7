// Whole-file reads and crash-safe replacement of the pet file, with failures as values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "storage/savefile.h"

namespace storage {

// The platform calls that reading and replacing the file go through. The program always uses
// the real ones (platform.h has the parts that differ between systems); a test may point single
// members elsewhere to make a call fail at a chosen moment (and puts them back afterwards), or
// swap in a whole file system held in memory. A failing call sets errno as the real one does.
struct FileCalls {
    // fopen; an "x" in the mode creates the file exclusively (failing with EEXIST) everywhere.
    std::FILE* (*open)(const std::filesystem::path& path, const char* mode);
    std::size_t (*read)(void* data, std::size_t size, std::FILE* f);         // fread
    std::size_t (*write)(const void* data, std::size_t size, std::FILE* f);  // fwrite
    int (*flush)(std::FILE* f);  // fflush, then onto the disk; 0 or -1
    int (*close)(std::FILE* f);  // fclose; 0 or -1
    // Replaces "to" where it exists, in one step; 0 or -1.
    int (*rename)(const std::filesystem::path& from, const std::filesystem::path& to);
    int (*remove)(const std::filesystem::path& path);  // a file or a link itself; 0 or -1
    // The entry itself, a link not followed (symlink_status); not_found when there is none.
    std::filesystem::file_status (*status)(const std::filesystem::path& path, std::error_code& ec);
    std::filesystem::path (*readlink)(const std::filesystem::path& link, std::error_code& ec);
    void (*setperms)(const std::filesystem::path& path, std::filesystem::perms perms);
    // The names in a directory (for old temp files left by a save that was killed).
    std::vector<std::string> (*list)(const std::filesystem::path& dir);
    void (*syncdir)(const std::filesystem::path& dir);  // a rename in it reaches the disk
};

// The calls in use. realfilecalls() gives the program's own.
FileCalls& filecalls();
FileCalls realfilecalls();

// Reads at most maxbytes from the start of the file. A missing file gives no bytes; with create
// it is also created empty. A directory, anything else that is not a regular file (a device
// would never end, a pipe would wait for a writer) or an unreadable file is an error.
Status readfile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                std::size_t maxbytes, bool create);

// Replaces the start of the file with head and keeps whatever the old file held after it. The
// new file is written beside the old one under a name of its own, reaches the disk, and is
// renamed over it, so a crash leaves either the old file or the new one, and two savers never
// touch each other's new file. A link is followed to the file it names, which is replaced (or
// created); the link stays. Where the directory takes no new file but the file itself is
// writable, the head is rewritten in place.
Status replacehead(const std::filesystem::path& file, std::span<const std::uint8_t> head);

// Replaces the file whole with bytes, the same crash-safe way (a link is followed likewise).
Status replacefile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// The name of a save's new file beside the file: "<name>.<process>.<serial>.new".
std::filesystem::path tempname(const std::filesystem::path& file, unsigned long process,
                               unsigned long serial);

// The path as the user should see it in a message (absolute, UTF-8).
std::string shownpath(const std::filesystem::path& file);

}  // namespace storage
