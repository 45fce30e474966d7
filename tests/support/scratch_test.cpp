// Scratch folders: two made under one name never share a folder or remove each other's files,
// and a working folder puts the old working directory back.
#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::ScratchWorkDir;

TEST(ScratchDir, TwoUnderOneNameKeepTheirFilesApart) {
    // The '/' in the label checks that it becomes '_' in the folder name, and the same label is
    // used twice to check that the two folders still differ.
    ScratchDir kept("Suite.Same/0");
    std::ofstream(kept.file()) << "kept";
    {
        ScratchDir other("Suite.Same/0");
        EXPECT_NE(other.path(), kept.path());
        std::ofstream(other.file()) << "other";
        // The other folder's file must not appear in this listing; the one entry is the pet file's
        // name.
        EXPECT_EQ(kept.entries(), std::vector<std::string>{"ctuvik.dat"});
    }
    std::ifstream in(kept.file());
    std::string text;
    in >> text;
    EXPECT_EQ(text, "kept") << "removing one folder touched the other";

    const std::string name = kept.path().filename().string();
    // rfind from position 0 returning 0 checks for a prefix: the name must begin with the cleaned
    // label and the process id.
    EXPECT_EQ(name.rfind("tuvik-Suite.Same_0-" + std::to_string(::getpid()) + "-", 0), 0u) << name;
}

TEST(ScratchDir, GoesWithEverythingInIt) {
    fs::path gone;
    {
        ScratchDir dir;
        gone = dir.path();
        // A nested tree with a file in it shows that the destructor removes everything, not just
        // an empty folder.
        fs::create_directories(gone / "a" / "b");
        std::ofstream(gone / "a" / "b" / "c") << "x";
    }
    EXPECT_FALSE(fs::exists(gone));
}

TEST(ScratchWorkDir, WorksInItsFolderAndReturns) {
    const fs::path before = fs::current_path();
    // It is held by pointer so that reset can destroy it partway through the test and the restored
    // directory can be checked afterwards.
    auto work = std::make_unique<ScratchWorkDir>("work");
    EXPECT_EQ(fs::current_path(), work->path());
    const fs::path path = work->path();
    work.reset();
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
