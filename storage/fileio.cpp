#include "storage/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace storage {

namespace {

namespace fs = std::filesystem;

// Create a new file for writing; fail if the name exists. The C runtime on Windows lacks "x",
// and links there are not left lying around by the program.
#ifdef _WIN32
constexpr const char* kCreateNew = "wb";
#else
constexpr const char* kCreateNew = "wbx";
#endif

std::string errnotext(int err) {
    return std::generic_category().message(err);
}

Status failure(Status::Code code, const fs::path& file, std::string reason) {
    return Status{code, shownpath(file), std::move(reason)};
}

// Flushes the stream's buffers and asks the system to put the data on the disk.
int flushtodisk(std::FILE* f) {
    if (std::fflush(f) != 0) return -1;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0 ? 0 : -1;
#else
    return ::fsync(::fileno(f)) == 0 ? 0 : -1;
#endif
}

std::FILE* openfile(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

std::size_t writefile(const void* data, std::size_t size, std::FILE* f) {
    return std::fwrite(data, 1, size, f);
}

// Replaces "to" where it exists (std::rename would not on every system).
int renamefile(const char* from, const char* to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return 0;
    errno = ec.default_error_condition().value();
    return -1;
}

void syncdirectory(const fs::path& dir) {
#ifndef _WIN32
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)dir;
#endif
}

// Writes everything and closes the stream; returns 0 or the errno of the first failure.
int writeandclose(std::FILE* f, const std::vector<std::uint8_t>& contents) {
    int err = 0;
    errno = 0;
    if (!contents.empty() &&
        filecalls().write(contents.data(), contents.size(), f) != contents.size())
        err = errno ? errno : EIO;
    if (!err && filecalls().flush(f) != 0) err = errno ? errno : EIO;
    if (std::fclose(f) != 0 && !err) err = errno ? errno : EIO;
    return err;
}

Status rewriteinplace(const fs::path& file, const std::vector<std::uint8_t>& contents, int why) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        return failure(Status::Code::WriteFailed, file, errnotext(why));
    errno = 0;
    std::FILE* f = filecalls().open(file.string().c_str(), "r+b");
    if (!f) return failure(Status::Code::WriteFailed, file, errnotext(errno ? errno : why));
    if (const int err = writeandclose(f, contents))
        return failure(Status::Code::WriteFailed, file, errnotext(err));
    return {};
}

}  // namespace

FileCalls realfilecalls() {
    return {openfile, writefile, flushtodisk, renamefile};
}

FileCalls& filecalls() {
    static FileCalls calls = realfilecalls();
    return calls;
}

std::string shownpath(const fs::path& file) {
    std::error_code ec;
    const fs::path abs = fs::absolute(file, ec);
    return (ec ? file : abs).string();
}

Status readfile(const fs::path& file, std::vector<std::uint8_t>& bytes, std::size_t maxbytes,
                bool create) {
    bytes.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (fs::is_directory(st)) return failure(Status::Code::CannotOpen, file, errnotext(EISDIR));
    if (!fs::exists(st)) {
        if (!create) return {};
        errno = 0;
        std::FILE* f = filecalls().open(file.string().c_str(), "ab");
        if (!f) return failure(Status::Code::CannotOpen, file, errnotext(errno ? errno : ENOENT));
        std::fclose(f);
        return {};
    }
    if (!fs::is_regular_file(st))
        return failure(Status::Code::CannotOpen, file, "not a regular file");
    errno = 0;
    std::FILE* f = filecalls().open(file.string().c_str(), "rb");
    if (!f) return failure(Status::Code::CannotOpen, file, errnotext(errno ? errno : EACCES));
    std::uint8_t chunk[4096];
    while (bytes.size() < maxbytes) {
        const std::size_t want = std::min(sizeof chunk, maxbytes - bytes.size());
        const std::size_t got = std::fread(chunk, 1, want, f);
        bytes.insert(bytes.end(), chunk, chunk + got);
        if (got < want) break;
    }
    const bool bad = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (bad) return failure(Status::Code::ReadFailed, file, errnotext(err ? err : EIO));
    return {};
}

Status replacefile(const fs::path& file, const std::vector<std::uint8_t>& contents) {
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return failure(Status::Code::WriteFailed, file, errnotext(EISDIR));
    fs::path temp = file;
    temp += ".new";
    // A leftover from an interrupted save is removed (a link itself, never what it points to),
    // and the new one is created exclusively, so the save never writes through a link.
    fs::remove(temp, ec);
    errno = 0;
    std::FILE* f = filecalls().open(temp.string().c_str(), kCreateNew);
    if (!f && errno == EEXIST)  // someone else is saving here right now
        return failure(Status::Code::WriteFailed, file, errnotext(EEXIST));
    if (!f) return rewriteinplace(file, contents, errno ? errno : EACCES);
    if (const int err = writeandclose(f, contents)) {
        fs::remove(temp, ec);
        return failure(Status::Code::WriteFailed, file, errnotext(err));
    }
    const fs::file_status old = fs::status(file, ec);
    if (fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    errno = 0;
    if (filecalls().rename(temp.string().c_str(), file.string().c_str()) != 0) {
        const int err = errno ? errno : EIO;
        fs::remove(temp, ec);
        return failure(Status::Code::WriteFailed, file, errnotext(err));
    }
    syncdirectory(file.parent_path());
    return {};
}

}  // namespace storage
