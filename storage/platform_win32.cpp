#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "storage/platform.h"
#include "storage/win32words.h"

namespace storage {

namespace {

int errnofromwin(DWORD e) {
    switch (e) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        default:
            return EIO;
    }
}

// Windows' error for an errno value that no Windows call of this file gave (a test's, or one
// storage finds itself, such as a loop of links).
DWORD winfromerrno(int err) {
    switch (err) {
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:  // what Windows says when a folder is opened as a file
            return ERROR_ACCESS_DENIED;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case ENOSPC:
            return ERROR_DISK_FULL;
        case EROFS:
            return ERROR_WRITE_PROTECT;
        case ENOTDIR:
            return ERROR_DIRECTORY;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case ELOOP:
            return ERROR_CANT_RESOLVE_FILENAME;
        case EIO:
            return ERROR_IO_DEVICE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        default:
            return ERROR_SUCCESS;
    }
}

// The Windows error behind the errno that a call of this file set last, so that its words are
// Windows' own (a sharing violation is not just "access denied").
thread_local struct {
    int err = 0;
    DWORD win = ERROR_SUCCESS;
} t_behind;

int failwith(DWORD win) {
    errno = errnofromwin(win);
    t_behind = {errno, win};
    return -1;
}

// After a C runtime call failed: it has set errno, and the last Windows error is its cause.
void notecause() {
    t_behind = {errno, ::GetLastError()};
}

}  // namespace

std::FILE* opensystemfile(const std::filesystem::path& path, const char* mode) {
    std::FILE* f = nullptr;
    if (std::strchr(mode, 'x')) {  // the C runtime's fopen may not know "x"
        const int fd = ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                                _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            f = ::_fdopen(fd, "wb");
            if (!f) ::_close(fd);
        }
    } else {
        std::wstring wide;
        for (const char* c = mode; *c; ++c) wide += static_cast<wchar_t>(*c);
        f = ::_wfopen(path.c_str(), wide.c_str());
    }
    if (f) {
        t_behind = {};  // what failed before has been dealt with
    } else {
        notecause();
    }
    return f;
}

int syncfile(std::FILE* f) {
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f)));
    if (h == INVALID_HANDLE_VALUE) return failwith(ERROR_INVALID_HANDLE);
    return ::FlushFileBuffers(h) ? 0 : failwith(::GetLastError());
}

int renamereplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return failwith(::GetLastError());
}

void syncdirectory(const std::filesystem::path&) {
    // MOVEFILE_WRITE_THROUGH has done it.
}

unsigned long thisprocess() {
    return static_cast<unsigned long>(::_getpid());
}

bool processruns(unsigned long pid) {
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!h) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool running = !::GetExitCodeProcess(h, &code) || code == STILL_ACTIVE;
    ::CloseHandle(h);
    return running;
}

std::string systemwords(int err) {
    const DWORD win =
        t_behind.err == err && t_behind.win != ERROR_SUCCESS ? t_behind.win : winfromerrno(err);
    std::string words = win == ERROR_SUCCESS ? std::string() : win32words(win);
    return words.empty() ? std::generic_category().message(err) : words;
}

}  // namespace storage
