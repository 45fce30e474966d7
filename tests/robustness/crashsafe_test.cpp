// Saving never leaves a half-written pet file: failures injected at every step of the
// replacement, a process killed at each step and at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <random>
#include <string_view>
#include <thread>

#include "fixture.h"
#include "presentation/strings.h"
#include "storage/fileio.h"
#include "storage/savefile.h"
#include "tests/support/bytes.h"
#include "tests/support/scratch.h"
#include "tests/support/testname.h"

namespace {

using namespace robustness;
using namespace testsupport;
namespace fs = std::filesystem;

// Temporary save names are told apart only by their .new ending.
bool istemp(const fs::path& path) {
    return path.string().ends_with(".new");
}

// The old file is longer than 17 records: its tail must survive every save.
Bytes oldfile() {
    // 300 bytes of i × 7 + 1, wrapped to a byte, follow the encoded pet; encode(pet, old) keeps
    // this tail, and the tests compare against that.
    Bytes tail(300);
    for (std::size_t i = 0; i < tail.size(); ++i) tail[i] = static_cast<std::uint8_t>(i * 7 + 1);
    Bytes old = storage::encode(petA(), {});
    old.insert(old.end(), tail.begin(), tail.end());
    return old;
}

// --- injected failures -------------------------------------------------------------------

int g_errno = 0;  // what the failing call reports

// Fails only opens of a temporary name, leaving the existing file open for rewriting, which sends
// the save down its in-place path.
std::FILE* opentempfails(const fs::path& path, const char* mode) {
    if (istemp(path)) {
        errno = g_errno;
        return nullptr;
    }
    return storage::realfilecalls().open(path, mode);
}
std::FILE* openforwritingfails(const fs::path& path, const char* mode) {
    // Only opens for reading get through, so neither a temporary file nor the old file in place
    // can be written.
    if (std::string_view(mode) == "rb") return storage::realfilecalls().open(path, mode);
    errno = g_errno;
    return nullptr;
}
std::FILE* opentempondevfull(const fs::path& path, const char* mode) {
    // The device exists, so it is opened plainly rather than created.
    if (istemp(path)) return storage::realfilecalls().open("/dev/full", "wb");
    return storage::realfilecalls().open(path, mode);
}
// Reports half the bytes as written, a short write, with g_errno set.
std::size_t writefails(const void*, std::size_t size, std::FILE*) {
    errno = g_errno;
    return size / 2;
}
int flushfails(std::FILE*) {
    errno = g_errno;
    return -1;
}
int renamefails(const fs::path&, const fs::path&) {
    errno = g_errno;
    return -1;
}

// inject edits the table of file calls the save uses; err is what the failing call leaves in
// errno.
struct Failure {
    const char* name;
    void (*inject)(storage::FileCalls&);
    int err;
    const char* reason;  // strerror of err, as the user sees it
};

void PrintTo(const Failure& f, std::ostream* os) {
    *os << f.name;
}

class InjectedFailure : public testing::TestWithParam<Failure> {};

TEST_P(InjectedFailure, ReportsTheFileAndReasonAndKeepsTheOldPet) {
    const Failure& f = GetParam();
    ScratchDir dir(testname());
    const Bytes old = oldfile();
    writebytes(dir.file(), old);
    {
        RestoreFileCalls restore;
        // g_errno is set before the injected calls read it; for devfull it stays 0 because the
        // real write to /dev/full sets errno itself.
        g_errno = f.err;
        f.inject(storage::filecalls());
        // The save fails with the pet file's path and the reason the user would see.
        const storage::Status s = storage::savedata(petB(), dir.file());
        EXPECT_EQ(s.code, storage::Status::Code::WriteFailed);
        EXPECT_EQ(s.path, storage::shownpath(dir.file()));
        EXPECT_EQ(s.reason, f.reason);
        EXPECT_NE(presentation::filemessage(s).find(s.path), std::string::npos);
        EXPECT_NE(presentation::filemessage(s).find(f.reason), std::string::npos);
    }
    EXPECT_EQ(readbytes(dir.file()), old);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});  // no temp file left

    // Once the fault is gone the next save goes through, tail and all.
    ASSERT_TRUE(storage::savedata(petB(), dir.file()).ok());
    // The new pet replaces the records, and the old tail stays after them.
    EXPECT_EQ(readbytes(dir.file()), storage::encode(petB(), old));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, InjectedFailure,
    testing::Values(Failure{"write", [](storage::FileCalls& c) { c.write = writefails; }, ENOSPC,
                            "No space left on device"},
                    Failure{"devfull", [](storage::FileCalls& c) { c.open = opentempondevfull; }, 0,
                            "No space left on device"},
                    Failure{"fsync", [](storage::FileCalls& c) { c.flush = flushfails; }, EIO,
                            "Input/output error"},
                    Failure{"rename", [](storage::FileCalls& c) { c.rename = renamefails; }, EIO,
                            "Input/output error"},
                    // Neither a new file nor the old one can be opened for writing.
                    Failure{"open", [](storage::FileCalls& c) { c.open = openforwritingfails; },
                            EACCES, "Permission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InPlaceFallback, DirectoryRefusingNewFilesRewritesTheFileInPlace) {
    ScratchDir dir(testname());
    const Bytes old = oldfile();
    writebytes(dir.file(), old);
    RestoreFileCalls restore;
    g_errno = EACCES;
    // Only the temporary name fails, with EACCES, as in a directory that takes no new file; the
    // existing file is rewritten instead, tail included.
    storage::filecalls().open = opentempfails;

    ASSERT_TRUE(storage::savedata(petB(), dir.file()).ok());
    EXPECT_EQ(readbytes(dir.file()), storage::encode(petB(), old));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});

    // Without a file to rewrite there is nothing to fall back on.
    fs::remove(dir.file());
    // With the file gone the fallback has nothing to open, so EACCES is what the status reports
    // and nothing is created.
    const storage::Status s = storage::savedata(petB(), dir.file());
    EXPECT_EQ(s.code, storage::Status::Code::WriteFailed);
    EXPECT_EQ(s.reason, "Permission denied");
    EXPECT_TRUE(dir.entries().empty());
}

// --- a process killed while saving -------------------------------------------------------

enum class Step { Opened, Written, OnDisk, Renamed };
// The step after which the child dies; set only in the forked child.
Step g_killat;

// Each wrapper makes the real call first and only then kills, so the step has taken effect when
// the process dies; the open kills only on the temporary name, not on opens of other files.
std::FILE* openthendie(const fs::path& path, const char* mode) {
    std::FILE* f = storage::realfilecalls().open(path, mode);
    if (g_killat == Step::Opened && istemp(path)) ::raise(SIGKILL);
    return f;
}
std::size_t writethendie(const void* data, std::size_t size, std::FILE* f) {
    const std::size_t n = storage::realfilecalls().write(data, size, f);
    if (g_killat == Step::Written) ::raise(SIGKILL);
    return n;
}
int flushthendie(std::FILE* f) {
    const int rc = storage::realfilecalls().flush(f);
    if (g_killat == Step::OnDisk) ::raise(SIGKILL);
    return rc;
}
int renamethendie(const fs::path& from, const fs::path& to) {
    const int rc = storage::realfilecalls().rename(from, to);
    if (g_killat == Step::Renamed) ::raise(SIGKILL);
    return rc;
}

// Saves petB over the directory's file in a child that is killed at the given step.
void saveandkill(const ScratchDir& dir, Step step) {
    // Fork gives the child its own copy of the file calls and g_killat, so the killing calls never
    // reach the parent.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        g_killat = step;
        storage::FileCalls& c = storage::filecalls();
        c.open = openthendie;
        c.write = writethendie;
        c.flush = flushthendie;
        c.rename = renamethendie;
        storage::savedata(petB(), dir.file());
        ::_exit(0);  // not reached: the step always comes
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The child must have died by SIGKILL; an exit of 0 would mean the chosen step was never
    // reached.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// A link planted under the name the save is about to take.
fs::path g_victim;
// Plants a link to g_victim under any temporary name that is still free, just before the save
// opens it.
std::FILE* openafterplantinglink(const fs::path& path, const char* mode) {
    if (istemp(path) && !fs::exists(fs::symlink_status(path))) fs::create_symlink(g_victim, path);
    return storage::realfilecalls().open(path, mode);
}

TEST(LeftoverTempFile, ALinkThereIsNeverWrittenThroughAndDeadSaversLeftoversGo) {
    ScratchDir dir(testname());
    g_victim = dir.path() / "victim";
    writebytes(g_victim, Bytes{1, 2, 3});
    writebytes(dir.file(), oldfile());
    // What a killed save of a process that no longer runs left behind.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    // The child exited at once and was reaped, so its pid names no running process; tempname
    // builds a name such a saver would have used.
    const fs::path leftover = storage::tempname(dir.file(), static_cast<unsigned long>(dead), 3);
    writebytes(leftover, Bytes{9});
    // One of a running process (this one, under a name the save never takes) stays.
    const fs::path running = dir.path() / ("ctuvik.dat." + std::to_string(::getpid()) + ".x.new");
    writebytes(running, Bytes{8});
    {
        RestoreFileCalls restore;
        storage::filecalls().open = openafterplantinglink;  // every name tried is taken by a link
        const storage::Status s = storage::savedata(petB(), dir.file());
        EXPECT_EQ(s.code, storage::Status::Code::WriteFailed);
        // The save refuses to open through any of the links and gives up with EEXIST, reported as
        // File exists.
        EXPECT_EQ(s.reason, "File exists");
    }
    // The link's target is never written.
    EXPECT_EQ(readbytes(g_victim), (Bytes{1, 2, 3}));
    // The dead saver's leftover is removed during the save; the one carrying this running
    // process's pid is kept.
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(running));
    // The planted links are removed, so the second part starts with only the pet file and the
    // running leftover.
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (fs::is_symlink(e.symlink_status())) fs::remove(e.path());

    // One link in the way: the save takes the next name.
    {
        RestoreFileCalls restore;
        // A lambda used as a function pointer cannot capture, so the counter is static and reset
        // here.
        static int planted;
        planted = 0;
        storage::filecalls().open = [](const fs::path& path, const char* mode) {
            if (istemp(path) && planted++ == 0) fs::create_symlink(g_victim, path);
            return storage::realfilecalls().open(path, mode);
        };
        ASSERT_TRUE(storage::savedata(petB(), dir.file()).ok());
        // planted counts opens of temporary names: the first met a link, the second opened, so 2.
        EXPECT_EQ(planted, 2);
    }
    EXPECT_EQ(readbytes(g_victim), (Bytes{1, 2, 3}));
    // The saved file has the new pet with the old tail kept.
    EXPECT_EQ(readbytes(dir.file()), storage::encode(petB(), oldfile()));
}

TEST(KilledWhileSaving, AtEachStepTheFileIsTheOldPetOrTheNewOne) {
    const struct {
        Step step;
        bool renamed;
    } cases[] = {{Step::Opened, false},
                 {Step::Written, false},
                 {Step::OnDisk, false},
                 {Step::Renamed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        ScratchDir dir(testname());
        const Bytes old = oldfile();
        writebytes(dir.file(), old);
        saveandkill(dir, c.step);

        // Only a kill after the rename leaves the new pet; before it the old file is untouched,
        // tail and all.
        EXPECT_EQ(readbytes(dir.file()), c.renamed ? storage::encode(petB(), old) : old);
        pet::PetRecord loaded;
        ASSERT_TRUE(storage::loaddata(loaded, dir.file()).ok());
        EXPECT_TRUE(samestored(loaded, c.renamed ? petB() : petA()));

        // A leftover temp file does not stand in the way of the next save.
        ASSERT_TRUE(storage::savedata(petA(), dir.file()).ok());
        // petA with the tail encodes to exactly old, and the killed child's temporary file is gone
        // after the save.
        EXPECT_EQ(readbytes(dir.file()), old);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});
    }
}

TEST(KilledWhileSaving, AtRandomMomentsTheFileIsAlwaysWhole) {
    ScratchDir dir(testname());
    const Bytes old = oldfile();
    const Bytes fileA = storage::encode(petA(), old);
    const Bytes fileB = storage::encode(petB(), old);
    // Encoding petA over old gives old back, so a file equal to fileA means the old pet is still
    // there.
    ASSERT_EQ(fileA, old);

    // How long one save takes here, so that the kills spread over whole saves.
    writebytes(dir.file(), old);
    constexpr int kTimed = 20;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimed; ++i)
        ASSERT_TRUE(storage::savedata(i % 2 ? petA() : petB(), dir.file()).ok());
    const auto save = (std::chrono::steady_clock::now() - t0) / kTimed;
    // Kills land anywhere within three average saves; the + 1 keeps the range at least 1
    // microsecond when a save times at under one.
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(3 * save).count() + 1;

    // A fixed seed gives the same delays on every run, so a failing round can be repeated.
    std::mt19937 rng(20240611);
    constexpr int kRounds = 200;
    int sawA = 0, sawB = 0, temps = 0;
    for (int round = 0; round < kRounds; ++round) {
        writebytes(dir.file(), old);
        int ready[2];
        // The child writes one byte once it runs, so the delay is measured from when it starts
        // saving, not from the fork.
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            const char go = 'g';
            if (::write(ready[1], &go, 1) != 1) ::_exit(1);
            // The child alternates petB and petA without end until it is killed.
            for (;;) {
                storage::savedata(petB(), dir.file());
                storage::savedata(petA(), dir.file());
            }
        }
        ::close(ready[1]);
        char go;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long long>(0, window)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        const Bytes now = readbytes(dir.file());
        // Wherever the kill fell, the file is one whole pet, never a mix of the two.
        ASSERT_TRUE(now == fileA || now == fileB)
            << "round " << round << ": a file of " << now.size() << " bytes that is neither pet";
        (now == fileA ? sawA : sawB)++;
        // Any other entry is a temporary file of the killed save; it is counted and removed before
        // the next round.
        for (const std::string& name : dir.entries())
            if (name != "ctuvik.dat") {
                ++temps;
                fs::remove(dir.path() / name);
            }
    }
    // Prints a summary line shaped like gtest's own output: kills, save time, and which pet each
    // round found.
    std::cout << "[ kills    ] " << kRounds << " kills over a "
              << std::chrono::duration_cast<std::chrono::microseconds>(save).count()
              << " us save: old pet " << sawA << ", new pet " << sawB
              << ", killed with the new file not yet renamed " << temps << '\n';
}

}  // namespace
