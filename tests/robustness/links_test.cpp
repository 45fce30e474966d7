// Saving through links, keeping a long tail, and naming what stands in the way of a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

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
using Code = storage::Status::Code;

// Encodes r as a fresh file and appends tail bytes 5, 18, 31, … (i * 13 + 5, cut to 8 bits). A
// save over this file is expected to equal encode(petB(), old).
Bytes withtail(const pet::PetRecord& r, std::size_t tail) {
    Bytes b = storage::encode(r, {});
    for (std::size_t i = 0; i < tail; ++i) b.push_back(static_cast<std::uint8_t>(i * 13 + 5));
    return b;
}

TEST(SaveThroughLink, TheFileItNamesIsReplacedAndTheLinkStays) {
    struct Case {
        const char* name;
        bool absolute;
        bool dangling;
    };
    // relative: the link names real/pet.dat from its own folder; absolute: it names the full path;
    // dangling: the target does not exist yet, so the save creates it with no old bytes to keep.
    for (const Case c : {Case{"relative", false, false}, Case{"absolute", true, false},
                         Case{"dangling", false, true}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir(testname());
        fs::create_directory(dir.path() / "real");
        const fs::path target = dir.path() / "real" / "pet.dat";
        const Bytes old = withtail(petA(), 500);
        if (!c.dangling) writebytes(target, old);
        fs::create_symlink(c.absolute ? target : fs::path("real") / "pet.dat", dir.file());

        ASSERT_TRUE(storage::savedata(petB(), dir.file()).ok());
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.file())));
        EXPECT_EQ(readbytes(target),
                  c.dangling ? storage::encode(petB(), {}) : storage::encode(petB(), old));
        // Only the link and the folder: no temp file is left beside the link or, in the next
        // check, beside the target.
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"ctuvik.dat", "real"}));
        EXPECT_EQ(ScratchDir::entriesof(dir.path() / "real"), std::vector<std::string>{"pet.dat"});
        pet::PetRecord back;
        ASSERT_TRUE(storage::loaddata(back, dir.file()).ok());
        EXPECT_TRUE(samestored(back, petB()));
    }
}

// A loop has no one place to blame: its box names the pet file once, with the reason.
TEST(SaveThroughLink, ALoopIsReportedOnceAndNothingWritten) {
    // One link naming itself, or two links naming each other; either way resolving the pet file
    // ends in ELOOP.
    const struct {
        const char* name;
        std::vector<std::string> entries;
    } loops[] = {{"a link to itself", {"ctuvik.dat"}}, {"two links", {"ctuvik.dat", "other"}}};
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.name);
        ScratchDir dir(testname());
        if (loop.entries.size() == 1) {
            fs::create_symlink("ctuvik.dat", dir.file());
        } else {
            fs::create_symlink("other", dir.file());
            fs::create_symlink("ctuvik.dat", dir.path() / "other");
        }
        const storage::Status s = storage::savedata(petB(), dir.file());
        EXPECT_EQ(s.code, Code::WriteFailed);
        // The reason is the system's text for ELOOP, and the message carries no separate obstacle
        // part.
        EXPECT_EQ(s.reason, std::generic_category().message(ELOOP));
        EXPECT_EQ(
            presentation::filemessage(s),
            "Could not save the pet to \"" + storage::shownpath(dir.file()) + "\": " + s.reason);
        // The save wrote nothing, so the folder holds only the links made above.
        EXPECT_EQ(dir.entries(), loop.entries);
    }
}

std::size_t g_largestread = 0;
// Passes each read to the real call and keeps the largest size asked for, so the test can check
// the tail was copied in bounded pieces.
std::size_t recordingread(void* data, std::size_t size, std::FILE* f) {
    g_largestread = std::max(g_largestread, size);
    return storage::realfilecalls().read(data, size, f);
}

TEST(LongOldFile, ItsTailIsCopiedInPiecesWhole) {
    ScratchDir dir(testname());
    // A tail of 3 MiB plus 17 bytes, so the copy takes many pieces and ends with a partial one.
    const Bytes old = withtail(petA(), 3 * 1024 * 1024 + 17);
    writebytes(dir.file(), old);
    // Declared before the read call is swapped, so the real calls come back even when an ASSERT
    // ends the test early.
    RestoreFileCalls restore;
    g_largestread = 0;
    storage::filecalls().read = recordingread;
    ASSERT_TRUE(storage::savedata(petB(), dir.file()).ok());
    EXPECT_TRUE(readbytes(dir.file()) == storage::encode(petB(), old));
    EXPECT_GT(g_largestread, 0u);
    // No single read asks for more than 64 KiB, however long the tail.
    EXPECT_LE(g_largestread, 64u * 1024);
}

int g_errno = 0;
// Opening any path that ends in ".new" fails with g_errno; every other open goes to the real call.
// This stands for a folder where no new file can be created.
std::FILE* newfilesrefused(const fs::path& path, const char* mode) {
    if (path.string().ends_with(".new")) {
        errno = g_errno;
        return nullptr;
    }
    return storage::realfilecalls().open(path, mode);
}

// The message names what stood in the way, and what the user knows as the pet file.
TEST(SaveObstacle, TheMessageNamesIt) {
    ScratchDir dir(testname());
    fs::create_directory(dir.path() / "real");
    const std::string file = storage::shownpath(dir.file());
    const std::string real = storage::shownpath(dir.path() / "real");
    const std::string eisdir = std::generic_category().message(EISDIR);

    // A leftover directory under the old fixed temp name is no obstacle any more.
    fs::create_directory(dir.path() / "ctuvik.dat.new");
    // Both are removed afterwards so each case below starts from a folder without the pet file.
    EXPECT_TRUE(storage::savedata(petA(), dir.file()).ok());
    fs::remove(dir.path() / "ctuvik.dat.new");
    fs::remove(dir.file());

    struct Case {
        const char* name;
        void (*setup)(const ScratchDir&);
        int refusenew;  // errno for creating the new file, 0: allowed
        std::string obstacle;
        std::string reason;
    };
    // obstacle is empty when the pet file itself is in the way; otherwise it is the shown path of
    // the folder that refused, reached directly or through a link.
    const Case cases[] = {
        {"the pet file is a directory", [](const ScratchDir& d) { fs::create_directory(d.file()); },
         0, "", eisdir},
        {"a link to a directory", [](const ScratchDir& d) { fs::create_symlink("real", d.file()); },
         0, real, eisdir},
        {"a folder that takes no new file", [](const ScratchDir&) {}, EACCES,
         storage::shownpath(dir.path()), "Permission denied"},
        {"a link into a folder that takes no new file",
         [](const ScratchDir& d) { fs::create_symlink("real/pet.dat", d.file()); }, EROFS, real,
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup(dir);
        RestoreFileCalls restore;
        g_errno = c.refusenew;
        // The open call is swapped only for cases that give an errno; restore puts it back at the
        // end of each pass.
        if (c.refusenew) storage::filecalls().open = newfilesrefused;
        const storage::Status s = storage::savedata(petB(), dir.file());
        EXPECT_EQ(s.code, Code::WriteFailed);
        EXPECT_EQ(s.path, file);
        EXPECT_EQ(s.obstacle, c.obstacle);
        EXPECT_EQ(s.reason, c.reason);
        const std::string expected =
            "Could not save the pet to \"" + file +
            "\": " + (c.obstacle.empty() ? "" : "\"" + c.obstacle + "\": ") + c.reason;
        EXPECT_EQ(presentation::filemessage(s), expected);
        // Removes the directory or link so the next case starts clean; real must still be empty,
        // so no failed save left a file there.
        fs::remove(dir.file());
        EXPECT_EQ(ScratchDir::entriesof(dir.path() / "real"), std::vector<std::string>{});
    }
}

}  // namespace
