// The pet file's byte layout, its reading rule and its writer.
#include "storage/savefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "storage/fileio.h"
#include "tests/core/fixture.h"
#include "tests/support/bytes.h"

namespace {

using coretest::PetTest;
using testsupport::Bytes;
using testsupport::readbytes;
using testsupport::writebytes;

pet::PetRecord sample() {
    pet::PetRecord r;
    r.time = 642;
    r.lifetime = std::numeric_limits<std::int32_t>::min();
    r.eventtime = -600;
    r.sleeptime = 1809;
    r.sickcounter = 12345;
    r.eventtype = "sick";
    r.sleeping = -1;
    r.sleeplength = 1200;
    r.age = std::numeric_limits<std::int32_t>::max();
    r.sickflag = -1;
    r.sleepfor = -32768;
    r.dummy = -20769;
    r.foodamount = 50;
    r.ageshown = -1;
    r.isontop = -1;
    r.mood = -4;
    r.behaviour = 11;
    return r;
}

Bytes at(const Bytes& b, std::size_t offset, std::size_t n) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(offset),
                 b.begin() + static_cast<std::ptrdiff_t>(offset + n));
}

TEST(SaveFile, LayoutIsSeventeenRecordsOf128Bytes) {
    const Bytes b = storage::encode(sample(), {});
    ASSERT_EQ(b.size(), 2176u);
    EXPECT_EQ(at(b, 0, 4), (Bytes{0xDF, 0xAE, 0x06, 0x00}));
    EXPECT_EQ(at(b, 128, 2), (Bytes{0x82, 0x02}));                 // time 642
    EXPECT_EQ(at(b, 256, 2), (Bytes{0x11, 0x07}));                 // sleeptime 1809
    EXPECT_EQ(at(b, 384, 2), (Bytes{0xDF, 0xAE}));                 // dummy
    EXPECT_EQ(at(b, 512, 2), (Bytes{50, 0}));                      // foodamount
    EXPECT_EQ(at(b, 640, 2), (Bytes{0xA8, 0xFD}));                 // eventtime -600
    EXPECT_EQ(at(b, 768, 4), (Bytes{0, 0, 0, 0x80}));              // lifetime
    EXPECT_EQ(at(b, 896, 2), (Bytes{0x39, 0x30}));                 // sickcounter
    EXPECT_EQ(at(b, 1024, 6), (Bytes{4, 0, 's', 'i', 'c', 'k'}));  // eventtype
    EXPECT_EQ(at(b, 1152, 2), (Bytes{0xFF, 0xFF}));                // sleeping
    EXPECT_EQ(at(b, 1280, 2), (Bytes{0xB0, 0x04}));                // sleeplength
    EXPECT_EQ(at(b, 1408, 4), (Bytes{0xFF, 0xFF, 0xFF, 0x7F}));    // age
    EXPECT_EQ(at(b, 1536, 2), (Bytes{0xFF, 0xFF}));                // sickflag
    EXPECT_EQ(at(b, 1664, 2), (Bytes{0x00, 0x80}));                // sleepfor
    EXPECT_EQ(at(b, 1792, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));    // ageshown
    EXPECT_EQ(at(b, 1920, 2), (Bytes{0xFC, 0xFF}));                // mood
    EXPECT_EQ(at(b, 2048, 2), (Bytes{11, 0}));                     // behaviour
    // Zero filler after every value.
    std::size_t nonzero = 0;
    for (std::uint8_t byte : b) nonzero += byte != 0;
    EXPECT_EQ(nonzero, 3u + 2 + 2 + 2 + 1 + 2 + 1 + 2 + 5 + 2 + 2 + 4 + 2 + 1 + 4 + 2 + 1);

    pet::PetRecord r;
    r.eventtype = "poo";
    EXPECT_EQ(at(storage::encode(r, {}), 1024, 5), (Bytes{3, 0, 'p', 'o', 'o'}));
    r.eventtype = "";
    EXPECT_EQ(at(storage::encode(r, {}), 1024, 3), (Bytes{0, 0, 0}));
}

TEST(SaveFile, ReadingBackGivesEveryFieldButDummyAndIsontop) {
    const pet::PetRecord saved = sample();
    pet::PetRecord loaded;
    storage::decode(storage::encode(saved, {}), loaded);
    pet::PetRecord expected = saved;
    expected.dummy = -20769;  // the low half of 437983 from record 1
    expected.isontop = 0;     // not stored
    EXPECT_EQ(loaded, expected);

    pet::PetRecord fresh;  // dummy 0 is written to record 4, which nobody reads
    const Bytes b = storage::encode(fresh, {});
    EXPECT_EQ(at(b, 384, 2), (Bytes{0, 0}));
}

TEST(SaveFile, ReadingIgnoresRecordFourAndEverythingAfterEachValue) {
    Bytes b = storage::encode(sample(), {});
    pet::PetRecord plain;
    storage::decode(b, plain);
    for (std::size_t i = 384; i < 512; ++i) b[i] = 0x5A;  // record 4
    for (std::size_t i = 2; i < 128; ++i) b[i] = 0x5A;    // rest of record 1
    for (std::size_t rec = 1; rec < 17; ++rec)
        for (std::size_t i = 6; i < 128; ++i)
            if (rec != 8) b[rec * 128 + i] = 0xA5;  // not inside the text's record
    pet::PetRecord noisy;
    storage::decode(b, noisy);
    EXPECT_EQ(noisy, plain);
}

TEST(SaveFile, ShortFilesReadAsIfPaddedWithZeros) {
    const Bytes full = storage::encode(sample(), {});
    pet::PetRecord fromfull;
    storage::decode(full, fromfull);

    pet::PetRecord r;
    storage::decode(Bytes(full.begin(), full.begin() + 2050), r);  // only behaviour's value left
    EXPECT_EQ(r, fromfull);

    pet::PetRecord cut;
    cut.time = 77;
    storage::decode(Bytes(full.begin(), full.begin() + 129), cut);  // half of time's value
    EXPECT_EQ(cut.time, 0x82);                                      // 0x0282 without its high byte
    EXPECT_EQ(cut.dummy, -20769);
    EXPECT_EQ(cut.lifetime, 0);
    EXPECT_EQ(cut.eventtype, "");

    pet::PetRecord empty = sample();
    storage::decode({}, empty);
    pet::PetRecord zeros;
    zeros.isontop = -1;  // untouched by reading
    EXPECT_EQ(empty, zeros);
}

TEST(SaveFile, TextsTakeAtMost126CharactersPresentInTheirRecord) {
    struct Case {
        std::uint16_t length;
        std::size_t filesize;
        std::size_t expected;
    };
    const Case cases[] = {
        {126, 2176, 126},       // fills its record
        {127, 2176, 126},       // runs into the next record: cut
        {0xFFFF, 2176, 126},    //
        {10, 1024 + 2 + 4, 4},  // the file ends inside the text
        {10, 1024 + 1, 0},      // ... or inside its length
    };
    for (const Case& c : cases) {
        Bytes b(2176, 'x');
        b[1024] = static_cast<std::uint8_t>(c.length & 0xFF);
        b[1025] = static_cast<std::uint8_t>(c.length >> 8);
        b.resize(c.filesize);
        pet::PetRecord r;
        storage::decode(b, r);
        EXPECT_EQ(r.eventtype, std::string(c.expected, 'x')) << c.length << " in " << c.filesize;
    }
    // The writer keeps a long text inside its record.
    pet::PetRecord r;
    r.eventtype = std::string(300, 'y');
    const Bytes b = storage::encode(r, {});
    EXPECT_EQ(at(b, 1024, 2), (Bytes{126, 0}));
    EXPECT_EQ(b[1152], 0);
}

TEST_F(PetTest, SavingKeepsTheTailOfALongerFileAndGrowsAShortOne) {
    Bytes longer(3000, 0x33);
    writebytes(file, longer);
    ASSERT_TRUE(storage::savedata(sample(), file).ok());
    Bytes b = readbytes(file);
    ASSERT_EQ(b.size(), 3000u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 2176), storage::encode(sample(), {}));
    EXPECT_EQ(Bytes(b.begin() + 2176, b.end()), Bytes(824, 0x33));

    writebytes(file, Bytes(100, 0x44));
    ASSERT_TRUE(storage::savedata(sample(), file).ok());
    EXPECT_EQ(readbytes(file), storage::encode(sample(), {}));
    EXPECT_FALSE(std::filesystem::exists(dir / "ctuvik.dat.new"));
}

TEST_F(PetTest, LoadingCreatesAMissingFileEmpty) {
    rec = sample();
    ASSERT_TRUE(tuvik.loaddata().ok());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
    pet::PetRecord zeros;
    zeros.isontop = -1;
    EXPECT_EQ(rec, zeros);
}

TEST_F(PetTest, FilesThatCannotBeUsedAreReportedAndLeaveTheRecordAlone) {
    std::filesystem::create_directory(file);  // "ctuvik.dat" is a directory
    rec = sample();
    const storage::Status load = tuvik.loaddata();
    EXPECT_EQ(load.code, storage::Status::Code::CannotOpen);
    EXPECT_NE(load.path.find("ctuvik.dat"), std::string::npos);
    EXPECT_FALSE(load.reason.empty());
    EXPECT_EQ(rec, sample());
    EXPECT_EQ(tuvik.savedata().code, storage::Status::Code::WriteFailed);

    const auto nowhere = dir / "no-such-dir" / "ctuvik.dat";
    pet::PetRecord r = sample();
    EXPECT_EQ(storage::loaddata(r, nowhere).code, storage::Status::Code::CannotOpen);
    const storage::Status save = storage::savedata(r, nowhere);
    EXPECT_EQ(save.code, storage::Status::Code::WriteFailed);
    EXPECT_EQ(save.path, storage::shownpath(nowhere));
}

// A file that loaded as damaged is kept, as it was, beside the pet before the first save over
// it (an older copy replaced whole); once only, and never for a file that loaded whole.
TEST_F(PetTest, ADamagedFileIsKeptBeforeTheFirstSaveOverIt) {
    const std::filesystem::path copy = dir / "ctuvik.dat.damaged";
    const Bytes whole = storage::encode(sample(), {});
    const Bytes cut(whole.begin(), whole.begin() + 129);  // inside the value of record 2
    writebytes(file, cut);
    writebytes(copy, Bytes(3000, 0xAA));  // an older copy, longer than this one
    ASSERT_EQ(tuvik.startup().code, storage::Status::Code::Damaged);
    EXPECT_EQ(readbytes(copy), Bytes(3000, 0xAA));  // loading alone keeps nothing

    rec = sample();
    ASSERT_TRUE(tuvik.savedata().ok());
    EXPECT_EQ(readbytes(copy), cut);
    EXPECT_EQ(readbytes(file), whole);
    rec.time = 700;
    ASSERT_TRUE(tuvik.savedata().ok());
    EXPECT_EQ(readbytes(copy), cut);  // the pet's own saves do not replace the copy

    std::filesystem::remove(copy);
    ASSERT_TRUE(tuvik.startup().ok());
    ASSERT_TRUE(tuvik.savedata().ok());
    EXPECT_FALSE(std::filesystem::exists(copy));
}

// While the damaged file cannot be kept, it is not saved over; the save says why.
TEST_F(PetTest, ADamagedFileThatCannotBeKeptIsNotSavedOver) {
    const std::filesystem::path copy = dir / "ctuvik.dat.damaged";
    const Bytes whole = storage::encode(sample(), {});
    const Bytes cut(whole.begin(), whole.begin() + 129);
    writebytes(file, cut);
    std::filesystem::create_directory(copy);
    ASSERT_EQ(tuvik.startup().code, storage::Status::Code::Damaged);
    rec = sample();
    const storage::Status failed = tuvik.savedata();
    EXPECT_EQ(failed.code, storage::Status::Code::CopyFailed);
    EXPECT_EQ(failed.path, storage::shownpath(copy));
    EXPECT_EQ(readbytes(file), cut);

    std::filesystem::remove(copy);
    ASSERT_TRUE(tuvik.savedata().ok());
    EXPECT_EQ(readbytes(copy), cut);
    EXPECT_EQ(readbytes(file), whole);
}

}  // namespace
