// The operating system's side of the folder lock: the lock file, open, and an exclusive lock on
// it that the system drops with the handle or with the process, however it ends. One source file
// per system (lockfile_posix.cpp, lockfile_win32.cpp), chosen by the build; the policy is
// FolderLock's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace storage {

class LockFile {
  public:
    enum class Outcome {
        Done,
        Refused,  // opening for writing: the place takes no writing (read-only, no permission)
        Missing,  // opening for reading: there is no such file
        Taken,    // locking: another holder has the lock
        Failed,   // anything else
    };
    struct Result {
        Outcome outcome = Outcome::Done;
        std::string reason;  // the system's words, unless Done
    };

    LockFile() = default;
    LockFile(LockFile&& other) noexcept : m_native(std::exchange(other.m_native, kClosed)) {}
    LockFile& operator=(LockFile&& other) noexcept {
        if (this != &other) {
            close();
            m_native = std::exchange(other.m_native, kClosed);
        }
        return *this;
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() { close(); }

    // For reading and writing, created when missing (hidden where the system hides files).
    Result openforwriting(const std::filesystem::path& file);
    Result openforreading(const std::filesystem::path& file);
    // The lock, without waiting.
    Result trylock();
    // The file's first bytes, as far as they can be read.
    std::string readstart();
    // Replaces the file's content with text, as far as it can.
    void rewrite(std::string_view text);
    bool isopen() const { return m_native != kClosed; }
    void close();  // the lock goes with it

  private:
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t m_native = kClosed;  // a file descriptor or a handle
};

}  // namespace storage
