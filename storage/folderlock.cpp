#include "storage/folderlock.h"

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "storage/fileio.h"

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace storage {

namespace {

namespace fs = std::filesystem;

unsigned long parseowner(const char* text, std::size_t size) {
    unsigned long pid = 0;
    std::from_chars(text, text + size, pid);
    return pid;
}

std::string pidline(unsigned long pid) {
    return std::to_string(pid) + "\n";
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept {
    *this = std::move(other);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        m_state = std::exchange(other.m_state, State::Released);
        m_owner = std::exchange(other.m_owner, 0);
        m_folder = std::move(other.m_folder);
        m_path = std::move(other.m_path);
        m_reason = std::move(other.m_reason);
#ifdef _WIN32
        m_handle = std::exchange(other.m_handle, nullptr);
#else
        m_fd = std::exchange(other.m_fd, -1);
#endif
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

std::string FolderLock::message() const {
    switch (m_state) {
        case State::Released:
        case State::Held:
            return {};
        case State::Busy:
            return "The pet in \"" + m_folder + "\" is already open in another program" +
                   (m_owner ? " (process " + std::to_string(m_owner) + ")" : std::string()) + ".";
        case State::ReadOnly:
            return "The folder \"" + m_folder + "\" takes no lock file (" + m_reason +
                   "), so the pet may not be saved there.";
        case State::Failed:
            return "Could not lock the pet's folder with \"" + m_path + "\": " + m_reason;
    }
    return {};
}

#ifdef _WIN32

FolderLock FolderLock::acquire(const fs::path& folder) {
    FolderLock lock;
    const fs::path file = folder / kLockFileName;
    lock.m_folder = shownpath(folder.empty() ? fs::path(".") : folder);
    lock.m_path = shownpath(file);
    const auto fail = [&](State state, DWORD err) {
        lock.m_state = state;
        lock.m_reason = std::system_category().message(static_cast<int>(err));
        return std::move(lock);
    };
    constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    bool writable = true;
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD why = ::GetLastError();
        if (why != ERROR_ACCESS_DENIED && why != ERROR_WRITE_PROTECT)
            return fail(State::Failed, why);
        h = ::CreateFileW(file.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD err = ::GetLastError();
            return fail(err == ERROR_FILE_NOT_FOUND ? State::ReadOnly : State::Failed,
                        err == ERROR_FILE_NOT_FOUND ? why : err);
        }
        writable = false;
    }
    // One byte far beyond the process number at the start, which others may still read.
    OVERLAPPED at{};
    at.OffsetHigh = 1;
    if (!::LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING) {
            char text[32];
            DWORD got = 0;
            OVERLAPPED start{};
            if (::ReadFile(h, text, sizeof text, &got, &start))
                lock.m_owner = parseowner(text, got);
            ::CloseHandle(h);
            lock.m_state = State::Busy;
            return lock;
        }
        ::CloseHandle(h);
        return fail(State::Failed, err);
    }
    if (writable) {
        const std::string line = pidline(static_cast<unsigned long>(::_getpid()));
        DWORD done = 0;
        OVERLAPPED start{};
        ::WriteFile(h, line.data(), static_cast<DWORD>(line.size()), &done, &start);
        LARGE_INTEGER end{};
        end.QuadPart = static_cast<LONGLONG>(line.size());
        if (::SetFilePointerEx(h, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(h);
    }
    lock.m_handle = h;
    lock.m_state = State::Held;
    return lock;
}

void FolderLock::release() {
    if (m_handle) ::CloseHandle(static_cast<HANDLE>(m_handle));  // the lock goes with the handle
    m_handle = nullptr;
    if (m_state == State::Held) m_state = State::Released;
}

#else

FolderLock FolderLock::acquire(const fs::path& folder) {
    FolderLock lock;
    const fs::path file = folder / kLockFileName;
    lock.m_folder = shownpath(folder.empty() ? fs::path(".") : folder);
    lock.m_path = shownpath(file);
    const auto fail = [&](State state, int err) {
        lock.m_state = state;
        lock.m_reason = std::generic_category().message(err);
        return std::move(lock);
    };
    bool writable = true;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int why = errno;
        if (why != EROFS && why != EACCES && why != EPERM) return fail(State::Failed, why);
        // An existing lock file can still be locked for reading.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? fail(State::ReadOnly, why) : fail(State::Failed, errno);
        writable = false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            char text[32];
            const ssize_t got = ::pread(fd, text, sizeof text, 0);
            if (got > 0) lock.m_owner = parseowner(text, static_cast<std::size_t>(got));
            ::close(fd);
            lock.m_state = State::Busy;
            return lock;
        }
        ::close(fd);
        return fail(State::Failed, err);
    }
    if (writable) {
        const std::string line = pidline(static_cast<unsigned long>(::getpid()));
        if (::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size()))
            (void)!::ftruncate(fd, static_cast<off_t>(line.size()));
    }
    lock.m_fd = fd;
    lock.m_state = State::Held;
    return lock;
}

void FolderLock::release() {
    if (m_fd >= 0) ::close(m_fd);  // the lock goes with the last descriptor
    m_fd = -1;
    if (m_state == State::Held) m_state = State::Released;
}

#endif

}  // namespace storage
