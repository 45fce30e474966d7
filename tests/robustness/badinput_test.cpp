// Bad save files and failing platform calls: each gives a status naming the file and the
// reason, and nothing of the pet is lost.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "driver/script.h"
#include "fixture.h"
#include "pet/tuvik.h"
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
using Code = storage::Status::Code;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs a driver script in the given directory, as the program runs in the pet's directory.
struct DriverRun {
    int exit;
    std::string out, err;
};
// The working directory belongs to the whole process, so the script sees dir as its own directory
// until it is set back after runscript returns; the exit code and both streams come back for
// checking.
DriverRun runin(const fs::path& dir, const std::string& script) {
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    std::istringstream in(script);
    std::ostringstream out, err;
    const int exit = driver::runscript(in, out, err);
    fs::current_path(before);
    return {exit, out.str(), err.str()};
}

TEST(BadSaveFile, ADirectoryIsReportedAndLeftAlone) {
    // The pet file's own path is made a directory holding a file, so any attempt to replace or
    // empty it would show in keep or in the entry list.
    ScratchDir dir(testname());
    fs::create_directory(dir.file());
    writebytes(dir.file() / "keep", {1, 2, 3});

    pet::PetRecord r = petA();
    const storage::Status load = storage::loaddata(r, dir.file());
    EXPECT_EQ(load.code, Code::CannotOpen);
    EXPECT_EQ(load.path, storage::shownpath(dir.file()));
    EXPECT_EQ(load.reason, "Is a directory");
    EXPECT_EQ(r, petA());  // the record is untouched

    const storage::Status save = storage::savedata(petB(), dir.file());
    EXPECT_EQ(save.code, Code::WriteFailed);
    EXPECT_EQ(save.reason, "Is a directory");
    // The directory is still the only entry: no temporary file was left beside it.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});
    EXPECT_EQ(readbytes(dir.file() / "keep"), (Bytes{1, 2, 3}));

    // The whole program: start-up and X report it, and the run ends normally.
    const DriverRun run = runin(dir.path(), "startup\nkey i yes\ntick 20\nkey X\n");
    EXPECT_EQ(run.exit, 1);
    EXPECT_TRUE(contains(run.err,
                         "line 1: Could not open the pet file \"" + storage::shownpath(dir.file())))
        << run.err;
    EXPECT_TRUE(contains(run.err, "line 4: Could not save the pet to")) << run.err;
    EXPECT_TRUE(fs::is_directory(dir.file()));
}

// A device never ends and a pipe waits for a writer: neither may hang or exhaust memory.
TEST(BadSaveFile, SomethingOtherThanAFileIsRefused) {
    // Each case puts something other than a regular file under the pet file's name.
    const struct {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"link to /dev/full", [](const fs::path& p) { fs::create_symlink("/dev/full", p); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(testname());
        c.make(dir.file());
        pet::PetRecord r = petA();
        const storage::Status load = storage::loaddata(r, dir.file());
        EXPECT_EQ(load.code, Code::CannotOpen);
        // Both are refused as not regular files, so the message gives no system reason and the
        // record stays as it was.
        EXPECT_TRUE(load.notafile);
        EXPECT_EQ(presentation::filemessage(load), "Could not open the pet file \"" +
                                                       storage::shownpath(dir.file()) +
                                                       "\": not a regular file");
        EXPECT_EQ(r, petA());
        const storage::Status save = storage::savedata(petB(), dir.file());
        EXPECT_EQ(save.code, Code::WriteFailed);
        // The save fails too and leaves the link or pipe as the only entry, with no temporary file
        // beside it.
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"ctuvik.dat"});
    }
}

// --- files cut short or with a text that does not fit --------------------------------------

// A pet whose file shows where a value is cut: behaviour 0x0105 keeps its low byte 5.
pet::PetRecord cutpet() {
    pet::PetRecord r = petA();
    r.behaviour = 0x0105;
    // Four distinct bytes show how many were read: a cut after three of them leaves 0x020304, the
    // low three, since values are stored least significant byte first.
    r.lifetime = 0x01020304;
    return r;
}

// Each row cuts one full encoded pet file and says what load must report and what the record must
// still hold; check tests the loaded record.
struct Damage {
    const char* name;
    std::size_t size;          // the full file cut to this many bytes
    std::uint16_t textlength;  // written into record 9's length, or 0 to keep "sick"
    const char* damage;        // part of the reason, or "" for a file that is fine
    void (*check)(const pet::PetRecord&);
};

// Makes gtest print the row's name instead of a dump of its bytes.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, LoadsWhatIsThereAndSaysWhatIsNot) {
    const Damage& d = GetParam();
    // The offsets use 128-byte records, record n starting at (n - 1) × 128: record 9 is the event
    // text, with a two-byte length at 1024 and its text from 1026, and the whole pet ends at 17 ×
    // 128 = 2176.
    Bytes bytes = storage::encode(cutpet(), {});
    // Letters fill the whole text area, so a length that runs over shows exactly how much text was
    // taken.
    for (std::size_t i = 0; i < storage::kMaxText; ++i)
        bytes[1026 + i] = static_cast<std::uint8_t>('A' + i % 26);
    if (d.textlength) {
        // The length is stored low byte first: 127 becomes 0x7F, 0x00 and 0xFFFF becomes 0xFF,
        // 0xFF.
        bytes[1024] = static_cast<std::uint8_t>(d.textlength & 0xFF);
        bytes[1025] = static_cast<std::uint8_t>(d.textlength >> 8);
    } else {
        // Otherwise record 9 holds the 4-byte text sick, so a cut two bytes into it leaves si.
        const Bytes sick = {4, 0, 's', 'i', 'c', 'k'};
        std::copy(sick.begin(), sick.end(), bytes.begin() + 1024);
    }
    // A size of 0 leaves an empty file, which loads as a default record with no damage.
    bytes.resize(d.size);
    ScratchDir dir(testname());
    writebytes(dir.file(), bytes);

    pet::PetRecord r;
    const storage::Status s = storage::loaddata(r, dir.file());
    // An empty damage string marks a file that must load without complaint.
    if (*d.damage) {
        EXPECT_EQ(s.code, Code::Damaged);
        EXPECT_EQ(s.path, storage::shownpath(dir.file()));
        EXPECT_TRUE(contains(presentation::damagewords(s.damage), d.damage))
            << presentation::damagewords(s.damage);
        EXPECT_TRUE(contains(presentation::filemessage(s), s.path + "\" is damaged"))
            << presentation::filemessage(s);
    } else {
        EXPECT_TRUE(s.ok()) << presentation::filemessage(s);
    }
    d.check(r);
    EXPECT_EQ(readbytes(dir.file()), bytes);  // reading never changes the file
}

// The same letters the test writes, as load must return them when the length claims the whole
// record or more.
const std::string kLetters = [] {
    std::string s;
    for (std::size_t i = 0; i < storage::kMaxText; ++i) s += static_cast<char>('A' + i % 26);
    return s;
}();

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedFile,
    testing::Values(
        Damage{"Empty", 0, 0, "", [](const pet::PetRecord& r) { EXPECT_EQ(r, pet::PetRecord{}); }},
        Damage{"EndsBetweenValues", 130, 0, "",
               [](const pet::PetRecord& r) {
                   // Cut at 130, the time value in record 2 is whole; nothing after it is read, so
                   // sleeptime keeps its default.
                   EXPECT_EQ(r.time, 642);
                   EXPECT_EQ(r.sleeptime, 0);
               }},
        Damage{"EndsAfterTheLastValue", 2050, 0, "",
               [](const pet::PetRecord& r) { EXPECT_TRUE(samestored(r, cutpet())); }},
        Damage{"EndsInsideTime", 129, 0, "ends inside the value of record 2",
               [](const pet::PetRecord& r) {
                   EXPECT_EQ(r.dummy, -20769);
                   // Only the first byte of time survives the cut at 129: 642 is 0x282, so 0x82 is
                   // read.
                   EXPECT_EQ(r.time, 642 & 0xFF);
               }},
        Damage{"EndsInsideLifetime", 768 + 3, 0, "ends inside the value of record 7",
               [](const pet::PetRecord& r) {
                   EXPECT_EQ(r.eventtime, 300);
                   // Three of lifetime's four bytes are read and age, in a later record, is not
                   // read at all.
                   EXPECT_EQ(r.lifetime, 0x020304);
                   EXPECT_EQ(r.age, 0);
               }},
        Damage{"EndsInsideBehaviour", 2049, 0, "ends inside the value of record 17",
               [](const pet::PetRecord& r) {
                   EXPECT_EQ(r.mood, 8);
                   // One byte of 0x0105 is read at 2049, leaving 5.
                   EXPECT_EQ(r.behaviour, 5);
               }},
        Damage{"EndsInsideTheTextLength", 1025, 0, "ends inside the value of record 9",
               [](const pet::PetRecord& r) {
                   EXPECT_EQ(r.sickcounter, 0);
                   // One byte of the two-byte length is not enough to read any text.
                   EXPECT_EQ(r.eventtype, "");
               }},
        Damage{"TextRunsPastTheFile", 1024 + 2 + 2, 0, "runs past the end of the file",
               [](const pet::PetRecord& r) { EXPECT_EQ(r.eventtype, "si"); }},
        Damage{"TextFillsItsRecord", 2176, 126, "",
               [](const pet::PetRecord& r) {
                   // A length of 126 plus its two bytes fills the 128-byte record exactly, so this
                   // is not damage.
                   EXPECT_EQ(r.eventtype, kLetters);
                   EXPECT_EQ(r.sleeping, 0);
               }},
        Damage{"TextRunsPastItsRecord", 2176, 127, "claims 127 bytes, more than its record holds",
               [](const pet::PetRecord& r) {
                   // The text is cut to what its record holds, and later records are still read
                   // from their fixed places, so sleeplength and behaviour come through.
                   EXPECT_EQ(r.eventtype, kLetters);
                   EXPECT_EQ(r.sleeplength, 700);
                   EXPECT_EQ(r.behaviour, 0x0105);
               }},
        Damage{"TextLengthHuge", 2176, 0xFFFF, "claims 65535 bytes",
               [](const pet::PetRecord& r) {
                   // Even a length of 65535 takes only the record's letters and leaves the records
                   // after it readable.
                   EXPECT_EQ(r.eventtype, kLetters);
                   EXPECT_EQ(r.age, 1741);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadSaveFile, ADamagedPetIsResumedAndTheUserIsTold) {
    ScratchDir dir(testname());
    Bytes bytes = storage::encode(petA(), {});
    // 2049 bytes end one byte into record 17, so every value before behaviour loads and the driver
    // goes on with them.
    bytes.resize(2049);
    writebytes(dir.file(), bytes);
    const DriverRun run = runin(dir.path(), "startup\ndump\n");
    EXPECT_EQ(run.exit, 0);
    EXPECT_TRUE(contains(run.err, "line 1: The pet file \"")) << run.err;
    EXPECT_TRUE(contains(run.err, "ends inside the value of record 17")) << run.err;
    // The dump shows values from before the cut, and the clock is running.
    EXPECT_TRUE(contains(run.out, "record: time=642 lifetime=23456")) << run.out;
    EXPECT_TRUE(contains(run.out, "clock=running")) << run.out;
}

// --- a read-only directory and a full disk, for real -----------------------------------------

// Collects what did not hold in a child process, where gtest's assertions cannot reach.
struct Checks {
    // Stays empty when every check held; otherwise one line per failed check, returned to the
    // parent as the report.
    std::string failed;
    void operator()(bool ok, const std::string& what) {
        if (!ok) failed += what + "\n";
    }
};

// Mounts a fresh tmpfs at the given place with the given mount options, here a size cap.
bool mounttmpfs(const fs::path& at, const char* options) {
    fs::create_directories(at);
    return ::mount("tuvik-test", at.c_str(), "tmpfs", 0, options) == 0;
}

// Remounts in place as read-only, keeping the files written before.
bool remountreadonly(const fs::path& at) {
    return ::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST(ReadOnlyDirectory, NothingIsWrittenAndTheFileIsKept) {
    ScratchDir scratch(testname());
    // A report that is empty means every check held; a mount failure returns kCannotMount instead.
    const auto report = inmountnamespace([&]() -> std::string {
        Checks check;
        const fs::path full = scratch.path() / "full", empty = scratch.path() / "empty",
                       writable = scratch.path() / "writable";
        if (!mounttmpfs(full, "size=64k") || !mounttmpfs(empty, "size=64k") ||
            !mounttmpfs(writable, "size=64k"))
            return kCannotMount;
        // Files are written before the remount, so full ends up with a pet file in a directory
        // that then takes no writes.
        const Bytes old = storage::encode(petA(), {});
        writebytes(full / "ctuvik.dat", old);
        writebytes(writable / "ctuvik.dat", old);
        if (!remountreadonly(full) || !remountreadonly(empty)) return kCannotMount;

        // A file in a read-only directory: loads, but cannot be saved.
        pet::PetRecord r;
        check(storage::loaddata(r, full / "ctuvik.dat").ok() && samestored(r, petA()),
              "load from read-only");
        const storage::Status save = storage::savedata(petB(), full / "ctuvik.dat");
        check(save.code == Code::WriteFailed,
              "save in read-only: " + presentation::filemessage(save));
        check(save.reason == "Read-only file system", "reason: " + save.reason);
        check(save.path == storage::shownpath(full / "ctuvik.dat"), "path: " + save.path);
        // The failed save leaves the old bytes exactly as they were.
        check(readbytes(full / "ctuvik.dat") == old, "file changed");

        // No file, and none can be created: the record stays as it is.
        pet::PetRecord kept = petB();
        const storage::Status load = storage::loaddata(kept, empty / "ctuvik.dat");
        check(load.code == Code::CannotOpen,
              "create in read-only: " + presentation::filemessage(load));
        check(load.reason == "Read-only file system", "reason: " + load.reason);
        // The load that finds no file and cannot create one leaves the record as it was.
        check(kept == petB(), "record changed");

        // The directory takes no new file, but the file itself is writable (mounted over it from
        // a writable place): the save is written in place.
        if (::mount((writable / "ctuvik.dat").c_str(), (full / "ctuvik.dat").c_str(), nullptr,
                    MS_BIND, nullptr) != 0)
            return kCannotMount;
        const storage::Status inplace = storage::savedata(petB(), full / "ctuvik.dat");
        // With the file itself bound from a writable mount, the save succeeds even though the
        // directory takes no new file.
        check(inplace.ok(), "in-place save: " + presentation::filemessage(inplace));
        check(readbytes(full / "ctuvik.dat") == storage::encode(petB(), {}), "in-place bytes");
        return check.failed;
    });
    if (!report) GTEST_SKIP() << "no mount namespace here; the injected failures cover these paths";
    EXPECT_EQ(*report, "");
}

TEST(FullDisk, TheSaveFailsAndTheOldPetStays) {
    ScratchDir scratch(testname());
    const auto report = inmountnamespace([&]() -> std::string {
        Checks check;
        const fs::path disk = scratch.path() / "disk";
        // A 64 KiB tmpfs fills up quickly.
        if (!mounttmpfs(disk, "size=64k")) return kCannotMount;
        const Bytes old = storage::encode(petA(), {});
        writebytes(disk / "ctuvik.dat", old);
        {
            // Writes 4096-byte blocks until the stream fails, leaving the disk full; closing the
            // block closes filler before the save.
            std::ofstream filler(disk / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            }
        }
        const storage::Status save = storage::savedata(petB(), disk / "ctuvik.dat");
        check(save.code == Code::WriteFailed,
              "save on full disk: " + presentation::filemessage(save));
        check(save.reason == "No space left on device", "reason: " + save.reason);
        // The old file is unchanged byte for byte.
        check(readbytes(disk / "ctuvik.dat") == old, "file changed");
        check(!fs::exists(disk / "ctuvik.dat.new"), "temp file left behind");

        // Room again: the next save goes through.
        fs::remove(disk / "filler");
        // Removing the filler frees room, so the same save now succeeds.
        check(storage::savedata(petB(), disk / "ctuvik.dat").ok(), "save after freeing room");
        check(readbytes(disk / "ctuvik.dat") == storage::encode(petB(), {}), "saved bytes");
        return check.failed;
    });
    if (!report) GTEST_SKIP() << "no mount namespace here; the injected failures cover these paths";
    EXPECT_EQ(*report, "");
}

}  // namespace
