// Scratch folders: each a fresh directory of its own, named for the process and the test that
// made it, and removed with everything in it when it goes out of scope. Two runs of the same
// test at once never share a folder, so neither can delete the other's files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class ScratchDir {
  public:
    // label says whose folder it is (usually the test's name; characters that do not belong in
    // a file name become '_'); parent is where it goes, the system's temporary folder if empty.
    // Throws std::runtime_error when no folder can be made.
    explicit ScratchDir(std::string_view label = "test", const std::filesystem::path& parent = {});
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The pet's file in the folder.
    std::filesystem::path file() const;
    // Names of everything in the folder, sorted.
    std::vector<std::string> entries() const { return entriesof(m_path); }
    static std::vector<std::string> entriesof(const std::filesystem::path& dir);

  private:
    std::filesystem::path m_path;
};

// A scratch folder that is the working directory for the scope; the previous working directory
// comes back at its end.
class ScratchWorkDir {
  public:
    explicit ScratchWorkDir(std::string_view label = "test");
    ~ScratchWorkDir();
    ScratchWorkDir(const ScratchWorkDir&) = delete;
    ScratchWorkDir& operator=(const ScratchWorkDir&) = delete;

    const std::filesystem::path& path() const { return m_dir.path(); }

  private:
    std::filesystem::path m_previous;
    ScratchDir m_dir;
};

}  // namespace testsupport
