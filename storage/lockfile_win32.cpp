/*
 * Holds the lock file as a Windows handle from CreateFileW, shared for reading, writing and
 * deletion so that others can still open it. It locks one byte with LockFileEx, and Windows drops
 * that lock when the handle closes or the process ends. Each open first closes any handle already
 * held. GetLastError codes are sorted into Outcome and worded by win32words, with the C++ system
 * category's message when Windows has none.
 */
#include <windows.h>

#include <system_error>
#include <utility>

#include "storage/lockfile.h"
#include "storage/win32words.h"

namespace storage {

namespace {

constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

LockFile::Result failure(LockFile::Outcome outcome, DWORD err) {
    std::string words = win32words(err);
    if (words.empty()) words = std::system_category().message(static_cast<int>(err));
    return {outcome, std::move(words)};
}

// The lock is one byte far beyond the process number at the start, which others may still
// read while it is held.
OVERLAPPED lockedbyte() {
    OVERLAPPED at{};
    // OffsetHigh 1 with Offset 0 puts the locked byte at offset 2^32 (4294967296), far past the
    // short text that readstart and rewrite work on.
    at.OffsetHigh = 1;
    return at;
}

}  // namespace

LockFile::Result LockFile::openforwriting(const std::filesystem::path& file) {
    close();
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, kShare, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = ::GetLastError();
        const bool refused = err == ERROR_ACCESS_DENIED || err == ERROR_WRITE_PROTECT;
        return failure(refused ? Outcome::Refused : Outcome::Failed, err);
    }
    // A lock file made visible (or by an older toy) is hidden again.
    const DWORD attributes = ::GetFileAttributesW(file.c_str());
    // OR-ing in HIDDEN keeps the file's other attributes; if the attributes cannot be read or set,
    // the handle is still kept and the open succeeds.
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_HIDDEN))
        ::SetFileAttributesW(file.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
    m_native = reinterpret_cast<std::intptr_t>(h);
    return {};
}

LockFile::Result LockFile::openforreading(const std::filesystem::path& file) {
    close();
    HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = ::GetLastError();
        return failure(err == ERROR_FILE_NOT_FOUND ? Outcome::Missing : Outcome::Failed, err);
    }
    m_native = reinterpret_cast<std::intptr_t>(h);
    return {};
}

LockFile::Result LockFile::trylock() {
    OVERLAPPED at = lockedbyte();
    if (::LockFileEx(reinterpret_cast<HANDLE>(m_native),
                     LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return {};
    const DWORD err = ::GetLastError();
    // Both codes count as another holder having the lock; any other code is Failed.
    const bool taken = err == ERROR_LOCK_VIOLATION || err == ERROR_IO_PENDING;
    return failure(taken ? Outcome::Taken : Outcome::Failed, err);
}

std::string LockFile::readstart() {
    char text[32];
    DWORD got = 0;
    // A zeroed OVERLAPPED makes the read start at offset 0 wherever the file pointer stood; a
    // failed read gives an empty string.
    OVERLAPPED start{};
    if (!::ReadFile(reinterpret_cast<HANDLE>(m_native), text, sizeof text, &got, &start)) return {};
    return std::string(text, got);
}

void LockFile::rewrite(std::string_view text) {
    const auto h = reinterpret_cast<HANDLE>(m_native);
    DWORD done = 0;
    OVERLAPPED start{};
    if (!::WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &done, &start) ||
        done != text.size())
        return;
    // Only after a complete write is the end of file moved to the text's length, so a shorter text
    // drops the old tail; a failed or short write returns before the length is changed.
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(text.size());
    if (::SetFilePointerEx(h, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(h);
}

void LockFile::close() {
    if (m_native != kClosed) ::CloseHandle(reinterpret_cast<HANDLE>(m_native));
    m_native = kClosed;
}

}  // namespace storage
