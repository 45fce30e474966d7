/*
 * Locks a folder through its lock file, opening it for reading when writing is refused, and writes
 * this process's number into it when it can. The object owns the open LockFile, so release, the
 * destructor and move assignment all close it, which drops the lock.
 */
#include "storage/folderlock.h"

#include <charconv>
#include <utility>

#include "storage/fileio.h"
#include "storage/platform.h"

namespace storage {

namespace {

namespace fs = std::filesystem;

unsigned long parseowner(const std::string& text) {
    unsigned long pid = 0;
    // The parse result is ignored: text that does not start with digits leaves pid at 0, which
    // owner() reports as unknown.
    std::from_chars(text.data(), text.data() + text.size(), pid);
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
        // The lock this object holds is let go before it takes the other's; the source is left
        // Released with owner 0.
        release();
        m_state = std::exchange(other.m_state, State::Released);
        m_owner = std::exchange(other.m_owner, 0);
        m_folder = std::move(other.m_folder);
        m_path = std::move(other.m_path);
        m_reason = std::move(other.m_reason);
        m_file = std::move(other.m_file);
    }
    return *this;
}

FolderLock::~FolderLock() {
    release();
}

FolderLock FolderLock::acquire(const fs::path& folder) {
    using Outcome = LockFile::Outcome;
    FolderLock lock;
    const fs::path file = folder / kLockFileName;
    lock.m_folder = shownpath(folder.empty() ? fs::path(".") : folder);
    lock.m_path = shownpath(file);
    const auto fail = [&](State state, std::string reason) {
        lock.m_file.close();
        lock.m_state = state;
        lock.m_reason = std::move(reason);
        return std::move(lock);
    };

    const LockFile::Result opened = lock.m_file.openforwriting(file);
    const bool writable = opened.outcome == Outcome::Done;
    if (!writable) {
        if (opened.outcome != Outcome::Refused) return fail(State::Failed, opened.reason);
        // An existing lock file can still be locked for reading; without one, the folder takes
        // none.
        const LockFile::Result reading = lock.m_file.openforreading(file);
        // When the file is missing while reading, the folder refused to create it, so the state is
        // ReadOnly with the writing error's words.
        if (reading.outcome == Outcome::Missing) return fail(State::ReadOnly, opened.reason);
        if (reading.outcome != Outcome::Done) return fail(State::Failed, reading.reason);
    }
    const LockFile::Result locked = lock.m_file.trylock();
    if (locked.outcome == Outcome::Taken) {
        // The holder's number is read before closing; for example, "4321\n" gives owner 4321.
        lock.m_owner = parseowner(lock.m_file.readstart());
        lock.m_file.close();
        lock.m_state = State::Busy;
        return lock;
    }
    if (locked.outcome != Outcome::Done) return fail(State::Failed, locked.reason);
    // Only a file opened for writing gets this process's number; a lock held through reading
    // leaves the old number in place.
    if (writable) lock.m_file.rewrite(pidline(thisprocess()));
    lock.m_state = State::Held;
    return lock;
}

void FolderLock::release() {
    m_file.close();
    if (m_state == State::Held) m_state = State::Released;
}

}  // namespace storage
