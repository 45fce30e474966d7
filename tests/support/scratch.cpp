#include "tests/support/scratch.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "storage/savefile.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

// The label as part of a file name: plain characters only, and short enough for any file system.
std::string filenamepart(std::string_view label) {
    constexpr std::size_t kMostChars = 100;
    std::string out;
    for (const char c : label.substr(0, kMostChars)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        out += plain ? c : '_';
    }
    return out.empty() ? "test" : out;
}

}  // namespace

ScratchDir::ScratchDir(std::string_view label, const fs::path& parent) {
    const fs::path base = parent.empty() ? fs::temp_directory_path() : parent;
    // mkdtemp makes the folder only if no other has the name: unique even within one process.
    std::string name =
        (base / ("tuvik-" + filenamepart(label) + "-" + std::to_string(::getpid()) + "-XXXXXX"))
            .string();
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a scratch folder in " + base.string() + ": " +
                                 std::strerror(errno));
    m_path = name;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

fs::path ScratchDir::file() const {
    return m_path / storage::kFileName;
}

std::vector<std::string> ScratchDir::entriesof(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

ScratchWorkDir::ScratchWorkDir(std::string_view label)
    : m_previous(fs::current_path()), m_dir(label) {
    fs::current_path(m_dir.path());
}

ScratchWorkDir::~ScratchWorkDir() {
    std::error_code ec;
    fs::current_path(m_previous, ec);
}

}  // namespace testsupport
