// One second of the pet's life, with the draws dictated.
#include <cmath>
#include <limits>

#include "tests/core/fixture.h"

namespace {

using display::picture;

using coretest::PetTest;
using testsupport::render;

constexpr float kNone[] = {0, 0, 0};  // three decline draws that take nothing

class LifeTick : public PetTest {
  protected:
    void SetUp() override { livingpet(); }
    void awaketick() {
        draws({0, 0, 0});
        tuvik.timertriggered();
    }
};

TEST_F(LifeTick, AwakeTickAgesByOneAndWalks) {
    awaketick();  // age 1001, odd: second pose over the cleared grid
    EXPECT_EQ(rec.age, 1001);
    EXPECT_EQ(rec.ageshown, 1001);
    EXPECT_EQ(render(tuvik.grid()), alone(picture("movetuvikleft")));
    tuvik.draw(picture("hungryon"));
    awaketick();  // age 1002, even: cleared, side picture
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuvikleft")));
    EXPECT_EQ(host.sounds, 0);
    EXPECT_EQ(random.queued(), 0u);
}

TEST_F(LifeTick, DeclineComparesInSinglePrecision) {
    const float justabove = std::nextafter(0.995f, 1.0f);
    struct Case {
        float r;
        int drop;
    };
    for (const Case c : {Case{0.995f, 0}, Case{justabove, 1}, Case{0.9999f, 1}, Case{0.5f, 0}}) {
        for (int which = 0; which < 3; ++which) {
            livingpet();
            float d[3] = {0, 0, 0};
            d[which] = c.r;
            draws({d[0], d[1], d[2]});
            tuvik.timertriggered();
            EXPECT_EQ(rec.foodamount, 5 - (which == 0) * c.drop) << c.r;
            EXPECT_EQ(rec.behaviour, 5 - (which == 1) * c.drop) << c.r;
            EXPECT_EQ(rec.mood, 5 - (which == 2) * c.drop) << c.r;
        }
    }
}

TEST_F(LifeTick, TroubleShowsFrontPictureWithItsIconAndAgesFaster) {
    struct Case {
        const char* eventtype;
        display::Picture icon;
    };
    for (const Case c : {Case{"poo", picture("poop")}, Case{"sick", picture("sick")},
                         Case{"", picture("sick")}, Case{"Poo", picture("sick")}}) {
        livingpet();
        rec.eventtime = rec.time;
        rec.eventtype = c.eventtype;
        rec.age = 1194;  // +5 gives 1199: 1199 mod 300 = 299, no reminder
        awaketick();
        EXPECT_EQ(rec.sickflag, -1);
        EXPECT_EQ(rec.age, 1199);
        EXPECT_EQ(rec.ageshown, 1005);
        EXPECT_EQ(host.sounds, 1);
        std::string expected = alone(picture("tuvikfront"));
        const std::string icon = alone(c.icon);
        for (std::size_t i = 0; i < icon.size(); ++i)
            if (icon[i] == '#') expected[i] = '#';
        EXPECT_EQ(render(tuvik.grid()), expected) << c.eventtype;

        ++rec.time;
        awaketick();  // pending: +5, 1204 mod 300 = 4 < 6 sounds the reminder; nothing walks
        EXPECT_EQ(rec.age, 1204);
        EXPECT_EQ(host.sounds, 2);
        EXPECT_EQ(render(tuvik.grid()), expected);
    }
}

TEST_F(LifeTick, FallingAsleepEndsTheTickAfterAgeingByOne) {
    rec.sleeptime = rec.time;
    rec.eventtime = rec.time;  // the trouble comes in the same tick
    rec.foodamount = 0;        // no starvation on this tick
    draws({0.09375f});         // sleeplength 112.5 rounds to the even 112
    tuvik.timertriggered();
    EXPECT_EQ(rec.sleeping, -1);
    EXPECT_EQ(rec.sleeplength, 112);
    EXPECT_EQ(rec.sleepfor, 0);
    EXPECT_EQ(rec.sickflag, -1);
    EXPECT_EQ(rec.age, 1001);
    EXPECT_EQ(rec.ageshown, 1001);
    EXPECT_EQ(rec.foodamount, 0);
    EXPECT_EQ(host.sounds, 2);
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuviksleep")));
}

TEST_F(LifeTick, SleepBlinksThenWakesWithANewSchedule) {
    rec.sleeping = -1;
    rec.sleeplength = 1;
    rec.sleepfor = 0;
    rec.sickflag = -1;       // kept through the sleep
    rec.age = 20000;         // past lifetime: asleep ticks never test for death
    tuvik.timertriggered();  // sleepfor 0: full picture
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuviksleep")));
    tuvik.timertriggered();  // sleepfor 1: marks off
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuviksleep"), picture("animatez")));
    EXPECT_EQ(host.sounds, 0);

    draws({0.1875f, 0.1875f, 0.5f});  // sleeptime 9 + 337.5 -> 346, eventtime 112.5 -> 112, "poo"
    tuvik.timertriggered();           // sleepfor 2 > 1: wakes
    EXPECT_EQ(rec.sleeping, 0);
    EXPECT_EQ(rec.time, 9);
    EXPECT_EQ(rec.sleeptime, 346);
    EXPECT_EQ(rec.eventtime, 112);
    EXPECT_EQ(rec.eventtype, "poo");  // a draw of exactly 0.5 gives droppings
    EXPECT_EQ(rec.sleepfor, 3);
    EXPECT_EQ(rec.age, 20003);
    EXPECT_EQ(rec.sickflag, -1);
    EXPECT_EQ(host.sounds, 1);
    EXPECT_TRUE(tuvik.clockrunning());

    draws({0, 0, std::nextafter(0.5f, 1.0f)});
    rec.sleeping = -1;
    rec.sleeplength = 0;
    rec.sleepfor = 1;
    tuvik.timertriggered();
    EXPECT_EQ(rec.eventtype, "sick");
}

TEST_F(LifeTick, PenaltiesTestTheSoundBeforeAndAfterTheirAgeing) {
    // Behaviour's sound test sees age before its +3, mood's after.
    struct Exact {
        std::int16_t behaviour, mood;
        std::int32_t agebefore;
        int sounds;
    };
    const Exact exact[] = {
        {0, 5, 178, 0},  // 179 mod 60 = 59
        {0, 5, 179, 1},  // 180 mod 60 = 0
        {0, 5, 183, 1},  // 184 mod 60 = 4
        {0, 5, 184, 0},  // 185 mod 60 = 5
        {0, 5, 177, 0},  // 178; after +3 it would be 181 (mod 1), but behaviour looks before
        {5, 0, 175, 0},  // 176 + 3 = 179
        {5, 0, 176, 1},  // 177 + 3 = 180
        {5, 0, 180, 1},  // 181 + 3 = 184
        {5, 0, 181, 0},  // 182 + 3 = 185
        {5, 0, 179, 1},  // 180 + 3 = 183: mood looks after, so it sounds
        {0, 0, 176, 1},  // behaviour sees 177 (no), mood sees 183 (yes)
        {0, 0, 179, 1},  // behaviour sees 180 (yes), mood sees 186 (no)
    };
    for (const Exact& c : exact) {
        livingpet();
        rec.behaviour = c.behaviour;
        rec.mood = c.mood;
        rec.age = c.agebefore;
        rec.lifetime = 100000;
        awaketick();
        const int penalties = (c.behaviour < 1) + (c.mood < 1);
        EXPECT_EQ(rec.age, c.agebefore + 1 + 3 * penalties);
        EXPECT_EQ(rec.ageshown, 1001) << "penalties do not touch ageshown";
        EXPECT_EQ(host.sounds, c.sounds) << c.behaviour << " " << c.mood << " " << c.agebefore;
        EXPECT_TRUE(tuvik.grid().lit(12, 4) && tuvik.grid().lit(13, 0)) << "exclamation mark";
    }
}

TEST_F(LifeTick, StarvationFloorsFoodAndBlinksTheHungerIcon) {
    rec.foodamount = 1;
    rec.age = 1000;
    draws({0.999f, 0, 0});  // food 1 -> 0: starves at once, no hunger warning first
    tuvik.timertriggered();
    EXPECT_EQ(rec.foodamount, 0);
    EXPECT_EQ(rec.age, 1011);       // +1, +10
    EXPECT_EQ(rec.ageshown, 1002);  // +1, +1
    EXPECT_TRUE(tuvik.grid().lit(12, 0)) << "odd age: hunger icon on";

    draws({0.999f, 0, 0});  // food 0 -> -1 during the tick, 0 after it
    tuvik.timertriggered();
    EXPECT_EQ(rec.foodamount, 0);
    EXPECT_EQ(rec.age, 1022);
    EXPECT_FALSE(tuvik.grid().lit(12, 0)) << "even age: hunger icon off";
}

TEST_F(LifeTick, HungerWarningAtOneFoodStep) {
    rec.foodamount = 1;
    awaketick();
    EXPECT_EQ(render(tuvik.grid(), 0, 3).substr(12, 3), "#.#");
}

TEST_F(LifeTick, DeathStopsTheClockAndLeavesTheDeadPetWithItsCross) {
    rec.lifetime = 1000;
    rec.age = 1000;  // 1001 > 1000; 1001 mod 60 = 41: no refresh
    awaketick();
    EXPECT_FALSE(tuvik.clockrunning());
    EXPECT_EQ(host.stops, 1);
    EXPECT_EQ(render(tuvik.grid()),
              alone(picture("tuviksleep"), picture("animatez"), picture("addcross")));
    EXPECT_EQ(host.refreshes, 0);

    livingpet();
    rec.lifetime = 1020;
    rec.age = 1020;  // 1021 mod 60 = 1: the death tick still refreshes the statistics
    awaketick();
    EXPECT_FALSE(tuvik.clockrunning());
    EXPECT_EQ(host.refreshes, 1);

    livingpet();
    rec.lifetime = 1001;
    rec.age = 1000;  // equal is not past
    awaketick();
    EXPECT_TRUE(tuvik.clockrunning());
}

TEST_F(LifeTick, StatisticsRefreshWhenAgeModSixtyIsOne) {
    for (auto [agebefore, refreshes] : {std::pair{1019, 0}, {1020, 1}, {1080, 1}, {1021, 0}}) {
        livingpet();
        rec.age = agebefore;
        awaketick();
        EXPECT_EQ(host.refreshes, refreshes) << agebefore;
    }
}

TEST_F(LifeTick, DamagedValuesNeitherOverflowNorMatchTheirTests) {
    // Fields at their limits saturate; a negative age matches neither walking frame.
    rec.age = std::numeric_limits<std::int32_t>::max() - 2;
    rec.ageshown = std::numeric_limits<std::int32_t>::max();
    rec.lifetime = std::numeric_limits<std::int32_t>::max();
    rec.foodamount = std::numeric_limits<std::int16_t>::min();
    rec.behaviour = std::numeric_limits<std::int16_t>::min();
    rec.mood = std::numeric_limits<std::int16_t>::min();
    draws({0.999f, 0.999f, 0.999f});
    tuvik.timertriggered();
    EXPECT_EQ(rec.age, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(rec.ageshown, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(rec.behaviour, std::numeric_limits<std::int16_t>::min());
    EXPECT_EQ(rec.foodamount, 0);
    EXPECT_TRUE(tuvik.clockrunning());

    livingpet();
    rec.age = -8;  // -7 after ageing: -7 % 2 == -1
    tuvik.draw(picture("tuvikfront"));
    const std::string before = render(tuvik.grid());
    awaketick();
    EXPECT_EQ(render(tuvik.grid()), before);

    livingpet();
    rec.sickflag = 1;  // neither true nor false: healthy ageing, no walking frame
    tuvik.draw(picture("tuvikfront"));
    awaketick();
    EXPECT_EQ(rec.age, 1001);
    EXPECT_EQ(render(tuvik.grid()), before);
}

}  // namespace
