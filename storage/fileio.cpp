#include "storage/fileio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace storage {

namespace {

namespace fs = std::filesystem;

std::string errnotext(int err) {
    return std::generic_category().message(err);
}

int lasterrno(int fallback) {
    return errno ? errno : fallback;
}

Status failure(Status::Code code, const fs::path& file, std::string reason,
               std::string obstacle = {}) {
    return Status{code, shownpath(file), std::move(reason), std::move(obstacle)};
}

#ifdef _WIN32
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
#endif

// --- the real calls ----------------------------------------------------------------------

std::FILE* openfile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    if (std::strchr(mode, 'x')) {  // the C runtime's fopen may not know "x"
        const int fd = ::_wopen(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                                _S_IREAD | _S_IWRITE);
        if (fd < 0) return nullptr;
        std::FILE* f = ::_fdopen(fd, "wb");
        if (!f) ::_close(fd);
        return f;
    }
    std::wstring wide;
    for (const char* c = mode; *c; ++c) wide += static_cast<wchar_t>(*c);
    return ::_wfopen(path.c_str(), wide.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

std::size_t readfrom(void* data, std::size_t size, std::FILE* f) {
    return std::fread(data, 1, size, f);
}

std::size_t writeto(const void* data, std::size_t size, std::FILE* f) {
    return std::fwrite(data, 1, size, f);
}

// Flushes the stream's buffers and asks the system to put the data on the disk.
int flushtodisk(std::FILE* f) {
    if (std::fflush(f) != 0) return -1;
#ifdef _WIN32
    const auto h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(f)));
    if (h == INVALID_HANDLE_VALUE || !::FlushFileBuffers(h)) {
        errno = errnofromwin(::GetLastError());
        return -1;
    }
    return 0;
#else
    return ::fsync(::fileno(f)) == 0 ? 0 : -1;
#endif
}

int closefile(std::FILE* f) {
    return std::fclose(f) == 0 ? 0 : -1;
}

int renamefile(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    errno = errnofromwin(::GetLastError());
    return -1;
#else
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
#endif
}

int removefile(const fs::path& path) {
    std::error_code ec;
    if (fs::remove(path, ec)) return 0;
    errno = ec ? ec.default_error_condition().value() : ENOENT;
    return -1;
}

fs::file_status linkstatus(const fs::path& path, std::error_code& ec) {
    return fs::symlink_status(path, ec);
}

fs::path readlinkof(const fs::path& link, std::error_code& ec) {
    return fs::read_symlink(link, ec);
}

void setpermissions(const fs::path& path, fs::perms perms) {
    std::error_code ec;
    fs::permissions(path, perms, ec);
}

std::vector<std::string> listdir(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::u8string name = it->path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    return names;
}

void syncdirectory(const fs::path& dir) {
#ifndef _WIN32
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)dir;  // MOVEFILE_WRITE_THROUGH has done it
#endif
}

// --- processes ---------------------------------------------------------------------------

unsigned long thisprocess() {
#ifdef _WIN32
    return static_cast<unsigned long>(::_getpid());
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// False only when the process is surely gone.
bool processruns(unsigned long pid) {
#ifdef _WIN32
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!h) return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool running = !::GetExitCodeProcess(h, &code) || code == STILL_ACTIVE;
    ::CloseHandle(h);
    return running;
#else
    if (pid == 0 || pid > static_cast<unsigned long>(INT32_MAX)) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#endif
}

std::atomic<unsigned long> g_serial{0};

// The process that made a temp file of this file, from its name; nullopt for other names.
std::optional<unsigned long> tempowner(std::string_view name, std::string_view base) {
    constexpr std::size_t kShortest = 1 + 3 + 4;  // ".1.2.new" after the base
    if (name.size() < base.size() + kShortest || !name.starts_with(base) ||
        name[base.size()] != '.' || !name.ends_with(".new"))
        return std::nullopt;
    name.remove_prefix(base.size() + 1);
    name.remove_suffix(4);
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    unsigned long pid = 0, serial = 0;
    const auto [p1, e1] = std::from_chars(name.data(), name.data() + dot, pid);
    const auto [p2, e2] = std::from_chars(name.data() + dot + 1, name.data() + name.size(), serial);
    if (e1 != std::errc() || e2 != std::errc() || p1 != name.data() + dot ||
        p2 != name.data() + name.size())
        return std::nullopt;
    return pid;
}

// Removes new files that saves of processes no longer running left beside the file.
void removeleftovers(const fs::path& file) {
    const std::u8string base8 = file.filename().u8string();
    const std::string base(base8.begin(), base8.end());
    for (const std::string& name : filecalls().list(file.parent_path())) {
        const auto owner = tempowner(name, base);
        if (owner && *owner != thisprocess() && !processruns(*owner))
            filecalls().remove(file.parent_path() /
                               fs::path(std::u8string(name.begin(), name.end())));
    }
}

// --- links -------------------------------------------------------------------------------

struct Resolved {
    fs::path path;           // the file a chain of links ends at (or the file itself)
    fs::file_status status;  // of that file: not_found, regular, directory, ...
    int error = 0;           // errno when the chain cannot be followed
};

Resolved resolve(const fs::path& file) {
    constexpr int kMaxLinks = 40;
    fs::path p = file;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        std::error_code ec;
        const fs::file_status st = filecalls().status(p, ec);
        if (ec && st.type() != fs::file_type::not_found)
            return {p, st, ec.default_error_condition().value()};
        if (!fs::is_symlink(st)) return {p, st};
        const fs::path target = filecalls().readlink(p, ec);
        if (ec) return {p, st, ec.default_error_condition().value()};
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return {p, {}, ELOOP};
}

// --- writing -----------------------------------------------------------------------------

// Writes head, then (with from) what from holds after as many bytes, in fixed pieces.
// Returns 0 or the errno of the first failure.
int writeall(std::FILE* to, std::span<const std::uint8_t> head, std::FILE* from) {
    errno = 0;
    if (!head.empty() && filecalls().write(head.data(), head.size(), to) != head.size())
        return lasterrno(EIO);
    if (!from) return 0;
    std::uint8_t piece[8 * 1024];
    std::size_t skip = head.size();  // the old file's own records
    for (;;) {
        errno = 0;
        const std::size_t want = skip ? std::min(skip, sizeof piece) : sizeof piece;
        const std::size_t got = filecalls().read(piece, want, from);
        if (got < want && std::ferror(from)) return lasterrno(EIO);
        if (skip) {
            skip -= got;
        } else if (got && filecalls().write(piece, got, to) != got) {
            return lasterrno(EIO);
        }
        if (got < want) return 0;
    }
}

// Flushes to the disk and closes; returns 0 or the errno of the first failure.
int finish(std::FILE* f, int err) {
    errno = 0;
    if (!err && filecalls().flush(f) != 0) err = lasterrno(EIO);
    errno = 0;
    if (filecalls().close(f) != 0 && !err) err = lasterrno(EIO);
    return err;
}

}  // namespace

FileCalls realfilecalls() {
    return {openfile,   readfrom,   writeto,    flushtodisk,    closefile, renamefile,
            removefile, linkstatus, readlinkof, setpermissions, listdir,   syncdirectory};
}

FileCalls& filecalls() {
    static FileCalls calls = realfilecalls();
    return calls;
}

std::string shownpath(const fs::path& file) {
    std::error_code ec;
    const fs::path abs = fs::absolute(file, ec);
    const std::u8string s = (ec ? file : abs).u8string();
    return std::string(s.begin(), s.end());
}

fs::path tempname(const fs::path& file, unsigned long process, unsigned long serial) {
    fs::path temp = file;
    temp += "." + std::to_string(process) + "." + std::to_string(serial) + ".new";
    return temp;
}

Status readfile(const fs::path& file, std::vector<std::uint8_t>& bytes, std::size_t maxbytes,
                bool create) {
    bytes.clear();
    const Resolved target = resolve(file);
    if (target.error) return failure(Status::Code::CannotOpen, file, errnotext(target.error));
    if (fs::is_directory(target.status))
        return failure(Status::Code::CannotOpen, file, errnotext(EISDIR));
    if (!fs::exists(target.status)) {
        if (!create) return {};
        errno = 0;
        std::FILE* f = filecalls().open(target.path, "ab");
        if (!f) return failure(Status::Code::CannotOpen, file, errnotext(lasterrno(ENOENT)));
        filecalls().close(f);
        return {};
    }
    if (!fs::is_regular_file(target.status))
        return failure(Status::Code::CannotOpen, file, "not a regular file");
    errno = 0;
    std::FILE* f = filecalls().open(target.path, "rb");
    if (!f) return failure(Status::Code::CannotOpen, file, errnotext(lasterrno(EACCES)));
    std::uint8_t chunk[4096];
    while (bytes.size() < maxbytes) {
        const std::size_t want = std::min(sizeof chunk, maxbytes - bytes.size());
        const std::size_t got = filecalls().read(chunk, want, f);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want) break;
    }
    const bool bad = std::ferror(f) != 0;
    const int err = errno;
    filecalls().close(f);
    if (bad) return failure(Status::Code::ReadFailed, file, errnotext(err ? err : EIO));
    return {};
}

Status replacehead(const fs::path& file, std::span<const std::uint8_t> head) {
    const Resolved target = resolve(file);
    // Through a link, what stands in the way is where it points.
    const std::string there = target.path == file ? std::string() : shownpath(target.path);
    const auto fail = [&](int err, std::string obstacle) {
        return failure(Status::Code::WriteFailed, file, errnotext(err), std::move(obstacle));
    };
    if (target.error) return fail(target.error, shownpath(target.path));
    if (fs::is_directory(target.status)) return fail(EISDIR, there);
    const bool existed = fs::exists(target.status);
    if (existed && !fs::is_regular_file(target.status))
        return failure(Status::Code::WriteFailed, file, "not a regular file", there);

    // The old file's bytes after the records are copied over, so it is opened first.
    std::FILE* old = nullptr;
    if (existed) {
        errno = 0;
        old = filecalls().open(target.path, "rb");
        if (!old) return fail(lasterrno(EACCES), there);
    }
    const auto closeold = [&] {
        if (old) filecalls().close(old);
        old = nullptr;
    };

    removeleftovers(target.path);
    fs::path temp;
    std::FILE* f = nullptr;
    constexpr int kTries = 100;
    for (int i = 0; i < kTries && !f; ++i) {
        temp = tempname(target.path, thisprocess(), g_serial++);
        errno = 0;
        f = filecalls().open(temp, "wbx");
        if (!f && errno != EEXIST) break;  // a name in use (a leftover, a link): take the next
    }
    if (!f) {
        const int why = lasterrno(EACCES);
        closeold();
        if (!existed || why == EEXIST) {
            const fs::path dir = target.path.parent_path();
            return fail(why, shownpath(dir.empty() ? fs::path(".") : dir));
        }
        // The directory takes no new file: write the records over the old ones.
        errno = 0;
        std::FILE* inplace = filecalls().open(target.path, "r+b");
        if (!inplace) return fail(lasterrno(why), there);
        if (const int err = finish(inplace, writeall(inplace, head, nullptr)))
            return fail(err, there);
        return {};
    }

    int err = writeall(f, head, old);
    closeold();
    err = finish(f, err);
    if (err) {
        filecalls().remove(temp);
        return fail(err, there);
    }
    if (existed) filecalls().setperms(temp, target.status.permissions());
    errno = 0;
    if (filecalls().rename(temp, target.path) != 0) {
        err = lasterrno(EIO);
        filecalls().remove(temp);
        return fail(err, there);
    }
    filecalls().syncdir(target.path.parent_path());
    return {};
}

}  // namespace storage
