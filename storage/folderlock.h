// An advisory lock on the pet's folder, so that two copies of the program do not keep the same
// pet. The system drops it when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

#include "storage/lockfile.h"

namespace storage {

inline constexpr char kLockFileName[] = ".ctuvik.lock";

class FolderLock {
  public:
    enum class State {
        Released,  // not acquired, or let go
        Held,      // this object holds the lock
        Busy,      // another holder has it (owner() says which process, when known)
        ReadOnly,  // the folder takes no lock file: nothing can be saved there either
        Failed,    // any other reason; see reason()
    };

    // Locks the folder without waiting, through the lock file ".ctuvik.lock" in it (created
    // when missing, never removed). The lock is held as long as the returned object lives.
    static FolderLock acquire(const std::filesystem::path& folder);

    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }
    // The process that holds the lock when Busy and it wrote its number; 0 when unknown.
    unsigned long owner() const { return m_owner; }
    // The folder and the lock file, as the user should see them.
    const std::string& folder() const { return m_folder; }
    const std::string& path() const { return m_path; }
    // The system's words when ReadOnly or Failed.
    const std::string& reason() const { return m_reason; }

    void release();

  private:
    State m_state = State::Released;
    unsigned long m_owner = 0;
    std::string m_folder;
    std::string m_path;
    std::string m_reason;
    LockFile m_file;
};

}  // namespace storage
