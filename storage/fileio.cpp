#include "storage/fileio.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "storage/platform.h"

namespace storage {

namespace {

namespace fs = std::filesystem;

int lasterrno(int fallback) {
    return errno ? errno : fallback;
}

Status failure(Status::Code code, const fs::path& file, int err, std::string obstacle = {}) {
    Status s;
    s.code = code;
    s.path = shownpath(file);
    s.reason = systemwords(err);
    s.obstacle = std::move(obstacle);
    return s;
}

// A file that is neither a regular file nor a directory (a device would never end, a pipe
// would wait for a writer).
Status notafile(Status::Code code, const fs::path& file, std::string obstacle = {}) {
    Status s = failure(code, file, 0, std::move(obstacle));
    s.reason.clear();
    s.notafile = true;
    return s;
}

// A stream closed through the calls in use when it goes out of scope.
struct CloseFile {
    void operator()(std::FILE* f) const { filecalls().close(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File openfile(const fs::path& path, const char* mode) {
    errno = 0;
    return File(filecalls().open(path, mode));
}

// --- the real calls ----------------------------------------------------------------------

std::size_t readfrom(void* data, std::size_t size, std::FILE* f) {
    return std::fread(data, 1, size, f);
}

std::size_t writeto(const void* data, std::size_t size, std::FILE* f) {
    return std::fwrite(data, 1, size, f);
}

// Flushes the stream's buffers and asks the system to put the data on the disk.
int flushtodisk(std::FILE* f) {
    if (std::fflush(f) != 0) return -1;
    return syncfile(f);
}

int closefile(std::FILE* f) {
    return std::fclose(f) == 0 ? 0 : -1;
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
int finish(File f, int err) {
    errno = 0;
    if (!err && filecalls().flush(f.get()) != 0) err = lasterrno(EIO);
    errno = 0;
    if (filecalls().close(f.release()) != 0 && !err) err = lasterrno(EIO);
    return err;
}

// Writes head over the start of the file, or (without keeptail) as the whole file; see
// replacehead.
Status replace(const fs::path& file, std::span<const std::uint8_t> head, bool keeptail) {
    const Resolved target = resolve(file);
    // Through a link, what stands in the way is where it points.
    const std::string there = target.path == file ? std::string() : shownpath(target.path);
    const auto fail = [&](int err, std::string obstacle) {
        return failure(Status::Code::WriteFailed, file, err, std::move(obstacle));
    };
    // Where a chain of links cannot be followed, the place is named unless it is the file itself;
    // a loop has no one place, its reason says it all.
    if (target.error) return fail(target.error, target.error == ELOOP ? std::string() : there);
    if (fs::is_directory(target.status)) return fail(EISDIR, there);
    const bool existed = fs::exists(target.status);
    if (existed && !fs::is_regular_file(target.status))
        return notafile(Status::Code::WriteFailed, file, there);

    // The old file's bytes after the records are copied over, so it is opened first.
    File old;
    if (existed && keeptail) {
        old = openfile(target.path, "rb");
        if (!old) return fail(lasterrno(EACCES), there);
    }

    removeleftovers(target.path);
    fs::path temp;
    File f;
    constexpr int kTries = 100;
    for (int i = 0; i < kTries && !f; ++i) {
        temp = tempname(target.path, thisprocess(), g_serial++);
        f = openfile(temp, "wbx");
        if (!f && errno != EEXIST) break;  // a name in use (a leftover, a link): take the next
    }
    if (!f) {
        const int why = lasterrno(EACCES);
        old.reset();
        if (!existed || why == EEXIST || !keeptail) {
            const fs::path dir = target.path.parent_path();
            return fail(why, shownpath(dir.empty() ? fs::path(".") : dir));
        }
        // The directory takes no new file: write the records over the old ones.
        File inplace = openfile(target.path, "r+b");
        if (!inplace) return fail(lasterrno(why), there);
        const int err = writeall(inplace.get(), head, nullptr);
        if (const int done = finish(std::move(inplace), err)) return fail(done, there);
        return {};
    }

    int err = writeall(f.get(), head, old.get());
    old.reset();
    err = finish(std::move(f), err);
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

}  // namespace

FileCalls realfilecalls() {
    return {opensystemfile, readfrom,   writeto,    flushtodisk,    closefile, renamereplacing,
            removefile,     linkstatus, readlinkof, setpermissions, listdir,   syncdirectory};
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
    for (const std::string& part : {std::to_string(process), std::to_string(serial)}) {
        temp += ".";
        temp += part;
    }
    temp += ".new";
    return temp;
}

Status readfile(const fs::path& file, std::vector<std::uint8_t>& bytes, std::size_t maxbytes,
                bool create) {
    bytes.clear();
    const Resolved target = resolve(file);
    if (target.error) return failure(Status::Code::CannotOpen, file, target.error);
    if (fs::is_directory(target.status)) return failure(Status::Code::CannotOpen, file, EISDIR);
    if (!fs::exists(target.status)) {
        if (!create) return {};
        File f = openfile(target.path, "ab");
        if (!f) return failure(Status::Code::CannotOpen, file, lasterrno(ENOENT));
        return {};
    }
    if (!fs::is_regular_file(target.status)) return notafile(Status::Code::CannotOpen, file);
    File f = openfile(target.path, "rb");
    if (!f) return failure(Status::Code::CannotOpen, file, lasterrno(EACCES));
    std::uint8_t chunk[4096];
    while (bytes.size() < maxbytes) {
        const std::size_t want = std::min(sizeof chunk, maxbytes - bytes.size());
        const std::size_t got = filecalls().read(chunk, want, f.get());
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want) break;
    }
    const bool bad = std::ferror(f.get()) != 0;
    const int err = errno;
    f.reset();
    if (bad) return failure(Status::Code::ReadFailed, file, err ? err : EIO);
    return {};
}

Status replacehead(const fs::path& file, std::span<const std::uint8_t> head) {
    return replace(file, head, /*keeptail=*/true);
}

Status replacefile(const fs::path& file, std::span<const std::uint8_t> bytes) {
    return replace(file, bytes, /*keeptail=*/false);
}

}  // namespace storage
