// A private directory for the fuzz targets' files, in memory where the system offers it (saving
// flushes to disk, which on a real disk would slow every run down). Removed at a normal exit;
// a fuzzer stopped by Ctrl-C leaves it, so tools/fuzz.sh names a parent in TUVIK_FUZZ_TMP that
// it removes itself.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzzing {

class TempDir {
  public:
    TempDir() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const char* chosen = std::getenv("TUVIK_FUZZ_TMP");
        const fs::path base = chosen && *chosen                  ? fs::path(chosen)
                              : fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                                 : fs::temp_directory_path();
        std::string name = (base / "tuvik-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        m_path = name;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

  private:
    std::filesystem::path m_path;
};

inline const std::filesystem::path& tempdir() {
    static const TempDir dir;
    return dir.path();
}

}  // namespace fuzzing
