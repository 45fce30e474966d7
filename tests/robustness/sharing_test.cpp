// Two processes at one pet folder: savers that take no lock never spoil each other's save, and
// the folder lock keeps a second program out for as long as the first one lives.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "fixture.h"
#include "presentation/strings.h"
#include "storage/fileio.h"
#include "storage/folderlock.h"
#include "storage/savefile.h"
#include "tests/support/bytes.h"
#include "tests/support/scratch.h"
#include "tests/support/testname.h"

namespace {

using namespace robustness;
using namespace testsupport;
namespace fs = std::filesystem;
using State = storage::FolderLock::State;

// Runs body in a child process; its exit status is the child's.
template <class Body>
pid_t spawn(Body body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    return pid;
}

int waitexit(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(TwoSavers, NeitherFailsAndTheFileIsAlwaysAWholePet) {
    ScratchDir dir(testname());
    const Bytes fileA = storage::encode(petA(), {}), fileB = storage::encode(petB(), {});
    writebytes(dir.file(), fileA);
    constexpr int kSaves = 400;
    // Each saver exits with the number of its failed saves (at most 255).
    const auto saver = [&](const pet::PetRecord& r) {
        return [&dir, r] {
            int failed = 0;
            for (int i = 0; i < kSaves; ++i) failed += !storage::savedata(r, dir.file()).ok();
            return std::min(failed, 255);
        };
    };
    const pid_t one = spawn(saver(petA()));
    const pid_t two = spawn(saver(petB()));
    ASSERT_GT(one, 0);
    ASSERT_GT(two, 0);
    // Read the file as often as possible while they run.
    int reads = 0, bad = 0;
    std::size_t badsize = 0;
    for (int left = 2; left > 0;) {
        const Bytes now = readbytes(dir.file());
        ++reads;
        if (now != fileA && now != fileB) {
            ++bad;
            badsize = now.size();
        }
        int status;
        for (pid_t p : {one, two})
            if (::waitpid(p, &status, WNOHANG) == p) {
                --left;
                EXPECT_TRUE(WIFEXITED(status)) << status;
                EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves in process " << p;
            }
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads, e.g. one of " << badsize << " bytes";
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});
}

TEST(FolderLock, OneHolderAtATimeUntilItLetsGoOrDies) {
    ScratchDir dir(testname());
    {
        storage::FolderLock first = storage::FolderLock::acquire(dir.path());
        ASSERT_EQ(first.state(), State::Held) << presentation::lockmessage(first);
        EXPECT_EQ(first.path(), storage::shownpath(dir.path() / ".ctuvik.lock"));
        const unsigned long parent = static_cast<unsigned long>(::getpid());
        // Another process is told who has it; so is a second acquire in this one.
        const pid_t other = spawn([&] {
            const storage::FolderLock l = storage::FolderLock::acquire(dir.path());
            return l.state() == State::Busy && l.owner() == parent ? 0 : 1;
        });
        EXPECT_EQ(waitexit(other), 0);
        const storage::FolderLock again = storage::FolderLock::acquire(dir.path());
        EXPECT_EQ(again.state(), State::Busy);
        EXPECT_EQ(again.owner(), parent);
        EXPECT_NE(presentation::lockmessage(again).find("process " + std::to_string(parent)),
                  std::string::npos)
            << presentation::lockmessage(again);
        // Moved, it is still held by the new owner only.
        storage::FolderLock moved = std::move(first);
        EXPECT_TRUE(moved.held());
        EXPECT_EQ(storage::FolderLock::acquire(dir.path()).state(), State::Busy);
        moved.release();
        EXPECT_EQ(moved.state(), State::Released);
    }
    // Free again: a child takes it and is killed while holding it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = spawn([&] {
        const storage::FolderLock l = storage::FolderLock::acquire(dir.path());
        const char ok = l.held() ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1) return 1;
        for (;;) ::pause();
    });
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');
    const storage::FolderLock busy = storage::FolderLock::acquire(dir.path());
    EXPECT_EQ(busy.state(), State::Busy);
    EXPECT_EQ(busy.owner(), static_cast<unsigned long>(holder));
    ::kill(holder, SIGKILL);
    EXPECT_EQ(waitexit(holder), 128 + SIGKILL);
    const storage::FolderLock after = storage::FolderLock::acquire(dir.path());
    EXPECT_EQ(after.state(), State::Held) << presentation::lockmessage(after);
}

TEST(FolderLock, AFolderThatCannotHoldItIsToldApart) {
    ScratchDir scratch(testname());
    const storage::FolderLock missing =
        storage::FolderLock::acquire(scratch.path() / "no-such-folder");
    EXPECT_EQ(missing.state(), State::Failed);
    EXPECT_EQ(missing.reason(), "No such file or directory");
    EXPECT_NE(presentation::lockmessage(missing).find(".ctuvik.lock"), std::string::npos)
        << presentation::lockmessage(missing);

    const auto report = inmountnamespace([&]() -> std::string {
        std::string failed;
        const fs::path bare = scratch.path() / "bare", locked = scratch.path() / "locked";
        for (const fs::path& at : {bare, locked}) {
            fs::create_directories(at);
            if (::mount("tuvik-test", at.c_str(), "tmpfs", 0, "size=64k") != 0) return kCannotMount;
        }
        storage::FolderLock::acquire(locked);  // leaves its lock file behind
        for (const fs::path& at : {bare, locked})
            if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return kCannotMount;
        // No lock file and none can be made: the front end is told so and goes on.
        const storage::FolderLock ro = storage::FolderLock::acquire(bare);
        if (ro.state() != State::ReadOnly)
            failed += "bare: " + presentation::lockmessage(ro) + "\n";
        if (ro.reason() != "Read-only file system") failed += "reason: " + ro.reason() + "\n";
        if (presentation::lockmessage(ro).find(storage::shownpath(bare)) == std::string::npos)
            failed += "message: " + presentation::lockmessage(ro) + "\n";
        // A lock file that is already there still locks.
        const storage::FolderLock held = storage::FolderLock::acquire(locked);
        if (!held.held())
            failed += "read-only with a lock file: " + presentation::lockmessage(held) + "\n";
        if (storage::FolderLock::acquire(locked).state() != State::Busy) failed += "not busy\n";
        return failed;
    });
    if (!report) GTEST_SKIP() << "no mount namespace here";
    EXPECT_EQ(*report, "");
}

}  // namespace
