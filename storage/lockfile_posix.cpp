/*
 * Holds the lock file as a POSIX descriptor and locks it with a non-blocking exclusive flock,
 * which the system drops when the descriptor closes or the process ends. Each open first closes
 * any descriptor already held. trylock, readstart and rewrite expect an open descriptor, and errno
 * values are sorted into Outcome and worded by systemwords.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/lockfile.h"
#include "storage/platform.h"

namespace storage {

namespace {

LockFile::Result failure(LockFile::Outcome outcome, int err) {
    return {outcome, systemwords(err)};
}

}  // namespace

LockFile::Result LockFile::openforwriting(const std::filesystem::path& file) {
    close();
    // O_CLOEXEC closes the descriptor, and with it the lock, in any program this process executes.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        const bool refused = err == EROFS || err == EACCES || err == EPERM;
        return failure(refused ? Outcome::Refused : Outcome::Failed, err);
    }
    m_native = fd;
    return {};
}

LockFile::Result LockFile::openforreading(const std::filesystem::path& file) {
    close();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        return failure(err == ENOENT ? Outcome::Missing : Outcome::Failed, err);
    }
    m_native = fd;
    return {};
}

LockFile::Result LockFile::trylock() {
    if (::flock(static_cast<int>(m_native), LOCK_EX | LOCK_NB) == 0) return {};
    const int err = errno;
    return failure(err == EWOULDBLOCK ? Outcome::Taken : Outcome::Failed, err);
}

std::string LockFile::readstart() {
    char text[32];
    // pread reads from offset 0 without moving the file position; an error (-1) or an empty file
    // gives an empty string.
    const ssize_t got = ::pread(static_cast<int>(m_native), text, sizeof text, 0);
    return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
}

void LockFile::rewrite(std::string_view text) {
    const int fd = static_cast<int>(m_native);
    // Truncation follows only a complete write, so the file is cut to the text's length only when
    // all of it went in.
    if (::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
        (void)!::ftruncate(fd, static_cast<off_t>(text.size()));
}

void LockFile::close() {
    if (m_native != kClosed) ::close(static_cast<int>(m_native));
    m_native = kClosed;
}

}  // namespace storage
