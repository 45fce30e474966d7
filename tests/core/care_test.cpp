// The i key's reset, the R key and the options window's care buttons.
#include <cmath>
#include <string>
#include <vector>

#include "tests/core/fixture.h"

namespace {

using display::picture;

using coretest::PetTest;
using testsupport::render;

TEST_F(PetTest, ResetAnsweredNoChangesNothing) {
    livingpet();
    tuvik.draw(picture("tuvikleft"));
    const pet::PetRecord before = rec;
    const std::string grid = render(tuvik.grid());
    // Answering no must change nothing: not the record, not the drawing, and no sound, clock start
    // or clock stop.
    tuvik.reset(false);
    EXPECT_EQ(rec, before);
    EXPECT_EQ(render(tuvik.grid()), grid);
    EXPECT_EQ(host.sounds + host.starts + host.stops, 0);
}

TEST_F(PetTest, ResetDrawsTheNewPetAndStartsTheClock) {
    // Fields are set to odd values so that the checks below show which ones the reset overwrites
    // and which ones survive.
    rec.sleeping = -1;
    rec.sickflag = -1;
    rec.sleepfor = 33;
    rec.sleeplength = 44;
    rec.sickcounter = 7;
    rec.dummy = -20769;
    rec.isontop = -1;
    rec.age = 50000;  // a dead pet
    tuvik.draw(picture("tuvikfront"));
    const std::string grid = render(tuvik.grid());
    // food 2.5 -> 2, behaviour 7.5 -> 8, mood 9.99 -> 10, lifetime 2812.5 + 10000 -> 12812,
    // eventtime 112.5 -> 112, "poo" for exactly 0.5, sleeptime 112.5 -> 112 (no 9 added).
    draws({0.25f, 0.75f, 0.999f, 0.09375f, 0.1875f, 0.5f, 0.0625f});
    // The reset uses the seven queued draws in order.
    tuvik.reset(true);
    EXPECT_EQ(rec.time, 1);
    EXPECT_EQ(rec.foodamount, 2);
    EXPECT_EQ(rec.behaviour, 8);
    EXPECT_EQ(rec.mood, 10);
    // 2812.5 + 10000 is truncated to 12812, not rounded to 12813.
    EXPECT_EQ(rec.lifetime, 12812);
    EXPECT_EQ(rec.eventtime, 112);
    EXPECT_EQ(rec.eventtype, "poo");
    EXPECT_EQ(rec.sleeptime, 112);
    EXPECT_EQ(rec.sleeping, 0);
    EXPECT_EQ(rec.sickflag, 0);
    EXPECT_EQ(rec.age, 0);
    EXPECT_EQ(rec.ageshown, 0);
    // Left as they were.
    EXPECT_EQ(rec.sleepfor, 33);
    EXPECT_EQ(rec.sleeplength, 44);
    EXPECT_EQ(rec.sickcounter, 7);
    EXPECT_EQ(rec.dummy, -20769);
    EXPECT_EQ(rec.isontop, -1);
    EXPECT_EQ(host.sounds, 1);
    EXPECT_EQ(host.refreshes, 0);
    EXPECT_TRUE(tuvik.clockrunning());
    EXPECT_EQ(render(tuvik.grid()), grid) << "the reset draws nothing itself";
}

// Records the order of draws and reseeds.
struct SpyRandom final : pet::RandomSource {
    // Every draw gives 0.25, so only the order of draws and reseeds is recorded.
    float draw() override {
        log += 'd';
        return 0.25f;
    }
    void seedfromclock() override { log += 'S'; }
    std::string log;
};

TEST(Reset, TakesFourDrawsBeforeReseedingFromTheClock) {
    coretest::CountingHost host;
    SpyRandom spy;
    pet::Tuvik t(host, spy, "unused-ctuvik.dat");
    t.reset(true);
    // Four draws, one reseed, then three draws: seven in all, the same count the previous test
    // queues.
    EXPECT_EQ(spy.log, "ddddSddd");
    t.rightkeypressed();  // opens options: no draw, no reseed
    EXPECT_EQ(spy.log, "ddddSddd");
}

TEST_F(PetTest, RightKeyClearsAPendingTrouble) {
    livingpet();
    rec.sickflag = -1;
    rec.eventtime = 300;
    tuvik.draw(picture("tuvikfront"));
    tuvik.draw(picture("poop"));
    draws({0.1875f, 0.9f});  // 300 + 112.5 -> 412 (even), then "sick"
    tuvik.rightkeypressed();
    EXPECT_EQ(rec.sickflag, 0);
    EXPECT_EQ(rec.eventtime, 412);
    EXPECT_EQ(rec.eventtype, "sick");
    // The trouble picture is replaced by the pet alone facing left.
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuvikleft")));
    EXPECT_EQ(host.sounds + host.refreshes + host.options, 0);

    // An eventtime near the limit saturates rather than wrapping.
    rec.sickflag = -1;
    // 32767 is the int16 maximum; an addition past it stops there instead of wrapping to a
    // negative value.
    rec.eventtime = 32700;
    draws({0.5f, 0.5f});
    tuvik.rightkeypressed();
    EXPECT_EQ(rec.eventtime, 32767);
}

TEST_F(PetTest, RightKeyWithoutTroubleOpensTheOptions) {
    // Neither 0 nor 1 counts as trouble, so each press opens the options and leaves every field as
    // it was.
    for (std::int16_t flag : {std::int16_t{0}, std::int16_t{1}}) {
        rec.sickflag = flag;
        const pet::PetRecord before = rec;
        tuvik.rightkeypressed();
        EXPECT_EQ(rec, before);
    }
    EXPECT_EQ(host.options, 2);
    // No draw was queued at any point, and opening the options draws nothing.
    EXPECT_EQ(random.queued(), 0u);
}

TEST_F(PetTest, FeedAddsTwoCapsAtTenAndErasesTheHungerIconWhenLow) {
    struct Case {
        std::int16_t before, after;
        bool erases;
    };
    // The cases trace min(before + 2, 10): 8, 9 and 50 all give 10, 32767 also ends at 10 without
    // overflowing, and -5 only reaches -3 because there is no lower clamp.
    for (const Case c : {Case{0, 2, true}, Case{1, 3, true}, Case{2, 4, false}, Case{8, 10, false},
                         Case{9, 10, false}, Case{10, 10, false}, Case{50, 10, false},
                         Case{-5, -3, false}, Case{32767, 10, false}}) {
        tuvik.alldotsoff();
        tuvik.draw(picture("hungryon"));
        rec.foodamount = c.before;
        // The host is cleared for each case, so each feed counts exactly one refresh and one
        // close.
        host = {};
        tuvik.feedaction();
        EXPECT_EQ(rec.foodamount, c.after) << c.before;
        // The hunger icon at cell (14, 0) is erased only when the food was 0 or 1 before feeding,
        // not at -5.
        EXPECT_EQ(tuvik.grid().lit(14, 0), !c.erases) << c.before;
        EXPECT_EQ(host.refreshes, 1);
        EXPECT_EQ(host.closes, 1);
    }
}

TEST_F(PetTest, PetRaisesMoodWithinZeroToTenAndMovesBehaviourByChance) {
    // above is the smallest float over 0.8, so the cases tell a draw at the threshold from one
    // just past it.
    const float above = std::nextafter(0.8f, 1.0f);
    struct Case {
        std::int16_t mood, moodafter;
        float first, second;
        int behaviourchange;
    };
    // Mood rises by one within 0..10 (-4 gives 0, 10 stays 10); a first draw above 0.8 lowers
    // behaviour, a second raises it, and with 0.9 on both the two changes cancel.
    for (const Case c : {Case{5, 6, 0.8f, 0.8f, 0}, Case{10, 10, above, 0.0f, -1},
                         Case{-4, 0, 0.0f, above, +1}, Case{-1, 0, 0.9f, 0.9f, 0}}) {
        rec.mood = c.mood;
        rec.behaviour = 10;
        draws({c.first, c.second});
        tuvik.petaction();
        EXPECT_EQ(rec.mood, c.moodafter);
        // The case that starts at 10 with +1 ends at 11, which shows behaviour is not clamped
        // here.
        EXPECT_EQ(rec.behaviour, 10 + c.behaviourchange) << "not clamped";
    }
    EXPECT_EQ(host.refreshes, 4);
    EXPECT_EQ(host.closes, 0);
}

TEST_F(PetTest, SpankRaisesBehaviourWithinZeroToTenLowersMoodByChanceAndWakes) {
    const float above = std::nextafter(0.5f, 1.0f);
    struct Case {
        std::int16_t behaviour, behaviourafter, mood;
        float r;
        std::int16_t moodafter;
    };
    // Behaviour rises by one within 0..10 (11 gives 10, -4 gives 0); only a draw above 0.5 lowers
    // mood, and never below -32768, the int16 minimum.
    for (const Case c : {Case{10, 10, 0, 0.5f, 0}, Case{11, 10, 0, above, -1},
                         Case{-4, 0, -32768, above, -32768}, Case{3, 4, 5, 0.2f, 5}}) {
        rec.behaviour = c.behaviour;
        rec.mood = c.mood;
        draws({c.r});
        tuvik.spankaction();
        EXPECT_EQ(rec.behaviour, c.behaviourafter);
        EXPECT_EQ(rec.mood, c.moodafter);
    }
    rec.sleeping = -1;
    // Sleeping at -1 is woken to 0; the draw of 0 leaves the mood alone.
    draws({0});
    tuvik.spankaction();
    EXPECT_EQ(rec.sleeping, 0);
    rec.sleeping = 3;  // not asleep in the pet's sense: left alone
    draws({0});
    tuvik.spankaction();
    EXPECT_EQ(rec.sleeping, 3);
    // Six spanks, each with one refresh and, unlike feeding, no close.
    EXPECT_EQ(host.refreshes, 6);
    EXPECT_EQ(host.closes, 0);
}

}  // namespace
