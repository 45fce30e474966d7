/*
 * POSIX versions of storage's file and process calls, thin wrappers over the C library and system
 * calls that return 0 or -1 and leave errno as the system set it.
 */
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "storage/platform.h"

namespace storage {

std::FILE* opensystemfile(const std::filesystem::path& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

int syncfile(std::FILE* f) {
    return ::fsync(::fileno(f)) == 0 ? 0 : -1;
}

int renamereplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

void syncdirectory(const std::filesystem::path& dir) {
    // An empty path means the current directory; a directory that cannot be opened is skipped, and
    // fsync's result is ignored.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

unsigned long thisprocess() {
    return static_cast<unsigned long>(::getpid());
}

bool processruns(unsigned long pid) {
    // Pid 0 and values above INT32_MAX are not probed and count as running; signal 0 only checks,
    // and any error but ESRCH means the process may exist.
    if (pid == 0 || pid > static_cast<unsigned long>(INT32_MAX)) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

std::string systemwords(int err) {
    return std::generic_category().message(err);
}

}  // namespace storage
