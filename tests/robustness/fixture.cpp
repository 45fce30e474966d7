/*
 * Builds the two sample pets, compares records on their stored fields only, and runs a body in a
 * forked child with its own mount namespace. The child unshares mounts, makes "/" recursively
 * private, runs body and writes its report into a pipe. The parent reads the pipe to its end
 * before waiting, so a report larger than the pipe's buffer cannot block the child. Exit code 77
 * stands for "not allowed", both when the namespace cannot be set up and when body returns
 * kCannotMount, and becomes nullopt.
 */
#include "fixture.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace robustness {

pet::PetRecord petA() {
    return {.time = 642,
            .lifetime = 23456,
            .eventtime = 300,
            .sleeptime = 1200,
            .sickcounter = 0,
            .eventtype = "sick",
            .sleeping = 0,
            .sleeplength = 700,
            .age = 1741,
            .sickflag = 0,
            .sleepfor = 12,
            .foodamount = 7,
            .ageshown = 1740,
            .mood = 8,
            .behaviour = 9};
}

pet::PetRecord petB() {
    // Values at or past the usual limits, with negatives and a text of storage::kMaxText
    // characters, so that a field clipped or sign-mangled on its way through the file shows.
    return {.time = -31000,
            .lifetime = -2000000000,
            .eventtime = 32767,
            .sleeptime = -1,
            .sickcounter = 4242,
            .eventtype = std::string(storage::kMaxText, 'b'),
            .sleeping = -1,
            .sleeplength = -7,
            .age = 2147483647,
            .sickflag = -1,
            .sleepfor = 30000,
            .foodamount = -3,
            .ageshown = -5,
            .mood = -300,
            .behaviour = 11};
}

bool samestored(const pet::PetRecord& a, const pet::PetRecord& b) {
    pet::PetRecord x = a, y = b;
    // Zeroing both copies takes dummy and isontop out of the record's == comparison.
    x.dummy = y.dummy = 0;
    x.isontop = y.isontop = 0;
    return x == y;
}

std::optional<std::string> inmountnamespace(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return std::string("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) return std::string("fork failed");
    constexpr int kNotAllowed = 77;
    if (pid == 0) {
        ::close(fds[0]);
        // Without the right to make a namespace (e.g. not root), unshare fails and the parent sees
        // kNotAllowed, which it turns into nullopt.
        if (::unshare(CLONE_NEWNS) != 0) ::_exit(kNotAllowed);
        // Keep our mounts from propagating back to the machine's table.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kNotAllowed);
        const std::string report = body();
        // A refused mount is reported by the same exit code, so the caller skips instead of
        // failing.
        if (report == kCannotMount) ::_exit(kNotAllowed);
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            // A write error or zero-byte write ends the loop; the parent then gets only the part
            // already written.
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buf[512];
    ssize_t n;
    // EOF comes only after the child exits, because the parent already closed its own write end.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        report.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNotAllowed) return std::nullopt;
    // A signal, or an exit code other than 0 and 77, yields a non-empty text with the raw status
    // and any partial report, which fails a caller expecting "".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended abnormally (status " + std::to_string(status) + "): " + report;
    return report;
}

}  // namespace robustness
