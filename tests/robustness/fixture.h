// Small helpers shared by the robustness tests: a scratch directory, whole-file bytes, swapping
// the storage layer's platform calls, and a child process with its own mount table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pet/record.h"
#include "storage/fileio.h"

namespace robustness {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory, removed with everything in it at the end of the scope.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file() const { return m_path / "ctuvik.dat"; }
    // Names of everything in the directory, sorted.
    std::vector<std::string> entries() const { return entriesof(m_path); }
    static std::vector<std::string> entriesof(const std::filesystem::path& dir);

  private:
    std::filesystem::path m_path;
};

Bytes readbytes(const std::filesystem::path& file);
void writebytes(const std::filesystem::path& file, const Bytes& bytes);

// Puts the storage layer's real platform calls back at the end of the scope.
struct RestoreFileCalls {
    ~RestoreFileCalls() { storage::filecalls() = storage::realfilecalls(); }
};

// Two pets that differ in every stored field, so that any mixture of their files is visible.
pet::PetRecord petA();
pet::PetRecord petB();

// Everything stored in the file: all fields but dummy (read from record 1, written to record 4)
// and isontop (not stored).
bool samestored(const pet::PetRecord& a, const pet::PetRecord& b);

// Runs body in a child process that has its own mount table, so it may mount and remount
// without touching the machine's. Returns nullopt when the system does not allow that (not
// root, no mount namespaces), otherwise what body reported: empty when everything held.
// body may return kCannotMount to say a mount it needed was refused.
inline constexpr char kCannotMount[] = "[a mount was refused]";
std::optional<std::string> inmountnamespace(const std::function<std::string()>& body);

}  // namespace robustness
