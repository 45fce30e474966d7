// Whole-file reads and crash-safe whole-file replacement, with failures as values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "storage/savefile.h"

namespace storage {

// The platform calls that reading and replacing the file go through. The program always uses
// the real ones; a test may point single members elsewhere to make a call fail at a chosen
// moment (and puts them back afterwards). A failing call sets errno as the real one does.
struct FileCalls {
    std::FILE* (*open)(const char* path, const char* mode);            // fopen
    std::size_t (*write)(const void* data, std::size_t size, std::FILE* f);  // fwrite; bytes written
    int (*flush)(std::FILE* f);                                        // fflush then fsync; 0 or -1
    int (*rename)(const char* from, const char* to);                   // replaces "to"; 0 or -1
};

// The calls in use. realfilecalls() gives the program's own.
FileCalls& filecalls();
FileCalls realfilecalls();

// Reads at most maxbytes from the start of the file. A missing file gives no bytes; with create
// it is also created empty. A directory, anything else that is not a regular file (a device
// would never end, a pipe would wait for a writer) or an unreadable file is an error.
Status readfile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes,
                std::size_t maxbytes, bool create);

// Replaces the file's contents: the new contents go to a file beside it, reach the disk, and
// are renamed over it, so a crash leaves either the old file or the new one. Where the
// directory takes no new file but the file itself is writable, it is rewritten in place.
Status replacefile(const std::filesystem::path& file, const std::vector<std::uint8_t>& contents);

// The path as the user should see it in a message.
std::string shownpath(const std::filesystem::path& file);

}  // namespace storage
