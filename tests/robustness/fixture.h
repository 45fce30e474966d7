// Small helpers shared by the robustness tests: swapping the storage layer's platform calls, two
// pets apart in every stored field, and a child process with its own mount table. Scratch
// folders and whole-file bytes come from the test kit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "pet/record.h"
#include "storage/fileio.h"

namespace robustness {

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
