// A file system held in memory behind storage::FileCalls, so that a fuzz target can load and
// save many times per input without touching the disk. Streams are real FILE objects (glibc's
// fopencookie) over the in-memory contents; names map to files, directories or links.
#pragma once

#include <stdio.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "storage/fileio.h"

namespace fuzzing {

// All instances share one static map from normalised paths to nodes. Constructing clears the map
// and routes storage::filecalls() here; destroying puts the real calls back and clears the map
// again.
class MemFiles {
  public:
    // Nodes are held by shared pointers, so an open stream keeps its node's bytes even after the
    // name is renamed or removed.
    struct Node {
        std::filesystem::file_type type = std::filesystem::file_type::regular;
        std::vector<std::uint8_t> bytes;
        std::filesystem::path link;  // a symlink's target
    };

    // Empties the file system and points the storage layer at it until the object goes.
    MemFiles() {
        nodes().clear();
        storage::filecalls() = calls();
    }
    ~MemFiles() {
        storage::filecalls() = storage::realfilecalls();
        nodes().clear();
    }
    MemFiles(const MemFiles&) = delete;
    MemFiles& operator=(const MemFiles&) = delete;

    // Replaces any node at the path, whatever its type, with a regular file holding these bytes.
    void put(const std::filesystem::path& p, std::vector<std::uint8_t> bytes) {
        auto n = std::make_shared<Node>();
        n->bytes = std::move(bytes);
        nodes()[key(p)] = std::move(n);
    }
    // The contents of a regular file; empty when there is none.
    std::vector<std::uint8_t> get(const std::filesystem::path& p) const {
        const auto it = nodes().find(key(p));
        return it == nodes().end() ? std::vector<std::uint8_t>() : it->second->bytes;
    }
    std::size_t count() const { return nodes().size(); }

  private:
    using NodePtr = std::shared_ptr<Node>;
    // One Stream per FILE, passed as the cookie: pos is the read and write cursor, and append
    // makes every write start at the current end.
    struct Stream {
        NodePtr node;
        std::size_t pos = 0;
        bool append = false;
    };

    static std::map<std::string, NodePtr>& nodes() {
        static std::map<std::string, NodePtr> all;
        return all;
    }
    // Normalising first makes "a/./b" and "a/b" the same key.
    static std::string key(const std::filesystem::path& p) {
        return p.lexically_normal().generic_string();
    }
    static NodePtr find(const std::filesystem::path& p) {
        const auto it = nodes().find(key(p));
        return it == nodes().end() ? nullptr : it->second;
    }

    // Returns 0 at or past the end, which FILE reads as end of file; with 10 bytes, pos 8 and size
    // 4096 it copies 2.
    static ssize_t sread(void* cookie, char* buf, size_t size) {
        auto* s = static_cast<Stream*>(cookie);
        const auto& b = s->node->bytes;
        const std::size_t n = s->pos < b.size() ? std::min(size, b.size() - s->pos) : 0;
        if (n) std::memcpy(buf, b.data() + s->pos, n);
        s->pos += n;
        return static_cast<ssize_t>(n);
    }
    // Writing past the end grows the vector with zeros: pos 5 and size 3 on 4 bytes resizes to 8
    // and leaves byte 4 zero.
    static ssize_t swrite(void* cookie, const char* buf, size_t size) {
        auto* s = static_cast<Stream*>(cookie);
        auto& b = s->node->bytes;
        if (s->append) s->pos = b.size();
        if (b.size() < s->pos + size) b.resize(s->pos + size);
        if (size) std::memcpy(b.data() + s->pos, buf, size);
        s->pos += size;
        return static_cast<ssize_t>(size);
    }
    static int sclose(void* cookie) {
        delete static_cast<Stream*>(cookie);
        return 0;
    }

    // Checks run in order: a link fails with EEXIST, a directory with EISDIR, a missing name
    // without "w" or "a" with ENOENT, and an existing name with "x" with EEXIST. Otherwise the
    // node is created if needed and emptied for "w". Truncation and appending happen here and in
    // swrite, so the cookie mode only chooses between read-only and read-write.
    static std::FILE* open(const std::filesystem::path& p, const char* mode) {
        const std::string m = mode;
        NodePtr n = find(p);
        if (n && n->type == std::filesystem::file_type::symlink) {
            errno = EEXIST;  // the storage layer never opens a link; an "x" open must fail
            return nullptr;
        }
        if (n && n->type == std::filesystem::file_type::directory) {
            errno = EISDIR;
            return nullptr;
        }
        const bool create = m[0] == 'w' || m[0] == 'a';
        if (!n && !create) {
            errno = ENOENT;
            return nullptr;
        }
        if (n && m.find('x') != std::string::npos) {
            errno = EEXIST;
            return nullptr;
        }
        if (!n) {
            n = std::make_shared<Node>();
            nodes()[key(p)] = n;
        }
        if (m[0] == 'w') n->bytes.clear();
        auto* s = new Stream{n, 0, m[0] == 'a'};
        std::FILE* f =
            ::fopencookie(s, mode[0] == 'r' && m.find('+') == std::string::npos ? "r" : "r+",
                          {sread, swrite, nullptr, sclose});
        if (!f) delete s;
        return f;
    }
    static int flush(std::FILE* f) { return std::fflush(f) == 0 ? 0 : -1; }
    // Moves the node pointer and silently replaces any node already at the target.
    static int rename(const std::filesystem::path& from, const std::filesystem::path& to) {
        const NodePtr n = find(from);
        if (!n) {
            errno = ENOENT;
            return -1;
        }
        nodes().erase(key(from));
        nodes()[key(to)] = n;
        return 0;
    }
    static int remove(const std::filesystem::path& p) {
        if (nodes().erase(key(p)) == 0) {
            errno = ENOENT;
            return -1;
        }
        return 0;
    }
    // ec is always cleared; a missing name reports not_found rather than an error, and permissions
    // are always owner read and write.
    static std::filesystem::file_status status(const std::filesystem::path& p,
                                               std::error_code& ec) {
        ec.clear();
        const NodePtr n = find(p);
        return std::filesystem::file_status(
            n ? n->type : std::filesystem::file_type::not_found,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    static std::filesystem::path readlink(const std::filesystem::path& p, std::error_code& ec) {
        const NodePtr n = find(p);
        if (!n || n->type != std::filesystem::file_type::symlink) {
            ec = std::make_error_code(std::errc::invalid_argument);
            return {};
        }
        ec.clear();
        return n->link;
    }
    // Lists only direct children: with dir "d", the keys "d/a" and "d/b/c" give just "a". An empty
    // dir lists top-level keys that contain no slash.
    static std::vector<std::string> list(const std::filesystem::path& dir) {
        std::vector<std::string> names;
        const std::string prefix = dir.empty() ? std::string() : dir.native() + "/";
        for (const auto& [name, node] : nodes())
            if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
                names.push_back(name.substr(prefix.size()));
        return names;
    }

    static storage::FileCalls calls() {
        storage::FileCalls c = storage::realfilecalls();  // read, write and close work on any FILE
        c.open = open;
        c.flush = flush;
        c.rename = rename;
        c.remove = remove;
        c.status = status;
        c.readlink = readlink;
        // Permission changes and directory syncs have nothing to act on in memory, so both do
        // nothing.
        c.setperms = [](const std::filesystem::path&, std::filesystem::perms) {};
        c.list = list;
        c.syncdir = [](const std::filesystem::path&) {};
        return c;
    }
};

}  // namespace fuzzing
