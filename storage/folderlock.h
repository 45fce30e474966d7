// An advisory lock on the pet's folder, so that two copies of the program do not keep the same
// pet. The system drops it when the process ends, however it ends.
#pragma once

#include <filesystem>
#include <string>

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
    // The lock file, as the user should see it.
    const std::string& path() const { return m_path; }
    // The system's words when ReadOnly or Failed.
    const std::string& reason() const { return m_reason; }
    // One sentence for the user, e.g. "The pet in ... is already open in another program
    // (process 1234)."; empty when Held or Released.
    std::string message() const;

    void release();

  private:
    State m_state = State::Released;
    unsigned long m_owner = 0;
    std::string m_folder;
    std::string m_path;
    std::string m_reason;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

}  // namespace storage
