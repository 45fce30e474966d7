// A private directory for the fuzz targets' files, in memory where the system offers it (saving
// flushes to disk, which on a real disk would slow every run down). Removed at a normal exit;
// a fuzzer stopped by Ctrl-C leaves it, so tools/fuzz.sh names a parent in TUVIK_FUZZ_TMP that
// it removes itself.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "tests/support/scratch.h"

namespace fuzzing {

// Where the directory goes: TUVIK_FUZZ_TMP, else /dev/shm, else (empty) the temporary folder.
inline std::filesystem::path tempparent() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const char* chosen = std::getenv("TUVIK_FUZZ_TMP");
    return chosen && *chosen                  ? fs::path(chosen)
           : fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                              : fs::path();
}

inline const std::filesystem::path& tempdir() {
    static const testsupport::ScratchDir dir("fuzz", tempparent());
    return dir.path();
}

}  // namespace fuzzing
