// Start-up's resume rule and the X key's save rule.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/savefile.h"
#include "tests/core/fixture.h"
#include "tests/support/pets.h"

namespace {

using display::picture;

using coretest::PetTest;
using testsupport::render;

// Each test here writes its pet straight to the fixture's file with storage::savedata and then
// runs startup(), so what the grid and record show comes from loading that file; blank() is the
// grid with nothing drawn.
class Startup : public PetTest {
  protected:
    // Age 500 and food 7 are marker values that later checks read back to show which fields
    // survived loading. ASSERT_TRUE in a void helper only leaves the helper on failure, so the
    // calling test carries on.
    void savedpet(std::int16_t time, std::int16_t sickflag, const std::string& eventtype) {
        pet::PetRecord r = testsupport::livingpet();
        r.time = time;
        r.sickflag = sickflag;
        r.eventtype = eventtype;
        r.age = 500;
        r.foodamount = 7;
        ASSERT_TRUE(storage::savedata(r, file).ok());
    }
    std::string blank() { return alone(); }
};

TEST_F(Startup, WithoutAFileWaitsForANewPet) {
    EXPECT_TRUE(tuvik.startup().ok());
    EXPECT_FALSE(tuvik.clockrunning());
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(rec, pet::PetRecord{});
    EXPECT_EQ(render(tuvik.grid()), blank());
    EXPECT_EQ(std::filesystem::file_size(file), 0u);
}

TEST_F(Startup, ResumesOnlyAPetPastTheGreeting) {
    struct Case {
        std::int16_t time;
        bool resumed;
    };
    // The cases bracket the resume rule: times -3, 1 and 5 load with time 0 and the clock stopped,
    // while 6 and 642 resume with their stored time and the side picture.
    for (const Case c :
         {Case{-3, false}, Case{1, false}, Case{5, false}, Case{6, true}, Case{642, true}}) {
        savedpet(c.time, 0, "sick");
        // The record and dots are cleared before each start-up so that the previous case's values
        // or picture cannot make this one pass.
        rec = {};
        tuvik.alldotsoff();
        tuvik.startup();
        EXPECT_EQ(tuvik.clockrunning(), c.resumed) << c.time;
        // Only time is zeroed for a pet that is not resumed; foodamount 7 still comes from the
        // file.
        EXPECT_EQ(rec.time, c.resumed ? c.time : 0);
        EXPECT_EQ(rec.foodamount, 7) << "other fields keep their stored values";
        EXPECT_EQ(render(tuvik.grid()), c.resumed ? alone(picture("tuvikleft")) : blank());
    }
}

TEST_F(Startup, RedrawsAPendingTroubleOrNothingForAStrangeFlag) {
    struct Case {
        std::int16_t sickflag;
        const char* eventtype;
        std::string expected;
    };
    // With sickflag -1, "poo" draws the poop beside the front picture, and any other text, empty
    // included, draws the sick picture; sickflag 1 draws nothing even though the clock runs.
    const Case cases[] = {
        {-1, "poo", alone(picture("tuvikfront"), picture("poop"))},
        {-1, "sick", alone(picture("tuvikfront"), picture("sick"))},
        {-1, "", alone(picture("tuvikfront"), picture("sick"))},
        {1, "poo", blank()},
    };
    for (const Case& c : cases) {
        savedpet(700, c.sickflag, c.eventtype);
        tuvik.startup();
        EXPECT_TRUE(tuvik.clockrunning());
        EXPECT_EQ(render(tuvik.grid()), c.expected) << c.sickflag << c.eventtype;
    }
}

TEST_F(Startup, ResumedAtSevenRedrawsTheSidePictureThenLives) {
    savedpet(7, 0, "sick");
    tuvik.startup();
    // The first tick after resuming at 7 moves time to 8 without ageing and redraws the side
    // picture; the three draws feed the next tick, which ages the pet from 500 to 501.
    tuvik.clocktick();
    EXPECT_EQ(rec.time, 8);
    EXPECT_EQ(rec.age, 500);
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuvikleft")));
    draws({0, 0, 0});
    tuvik.clocktick();
    EXPECT_EQ(rec.age, 501);
}

TEST_F(Startup, AnUnreadableFileIsReportedAndThePetWaits) {
    std::filesystem::create_directory(file);
    const storage::Status s = tuvik.startup();
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(tuvik.clockrunning());
    EXPECT_EQ(rec, pet::PetRecord{});
}

TEST_F(Startup, ExitSavesOnlyWhenTimeIsAboveOne) {
    // "old pet" is 7 bytes, so a file size still at 7 shows that times 0 and 1 wrote nothing,
    // while time 2 writes the full 2176-byte layout.
    std::ofstream(file) << "old pet";
    for (std::int16_t t : {std::int16_t{0}, std::int16_t{1}}) {
        rec.time = t;
        const pet::ExitSave e = tuvik.exitsave();
        EXPECT_FALSE(e.saved);
        EXPECT_TRUE(e.status.ok());
        EXPECT_EQ(std::filesystem::file_size(file), 7u);
    }
    rec.time = 2;
    const pet::ExitSave e = tuvik.exitsave();
    EXPECT_TRUE(e.saved);
    EXPECT_TRUE(e.status.ok());
    EXPECT_EQ(std::filesystem::file_size(file), 2176u);

    std::filesystem::remove(file);
    // A directory at the file's path makes the save fail: saved is still true because time is
    // above one, and the failure shows up in status.
    std::filesystem::create_directory(file);
    const pet::ExitSave failed = tuvik.exitsave();
    EXPECT_TRUE(failed.saved);
    EXPECT_FALSE(failed.status.ok()) << "a failed save is never silent";
}

}  // namespace
