// The clock's phases: greeting, quiet seconds, the pet's arrival, then life ticks.
#include <string>

#include "tests/core/fixture.h"

namespace {

using display::picture;

using coretest::PetTest;
using testsupport::render;

std::string blank() {
    std::string s;
    for (int y = 0; y < 15; ++y) s += "...............\n";
    return s;
}

class Clock : public PetTest {
  protected:
    // A new pet whose first life tick finds nothing due: no trouble, no sleep.
    void newpet() {
        draws({0.5f, 0.5f, 0.5f, 0.5f,  // food, behaviour, mood, lifetime
               0.5f, 0.9f, 0.5f});      // eventtime 300, "sick", sleeptime 900
        tuvik.reset(true);
    }
};

TEST_F(Clock, GreetingShowsHThenIThenBlankThenThePet) {
    tuvik.draw(picture("tuvikfront"));  // a picture on screen when the new pet comes
    newpet();
    const std::string front = alone(picture("tuvikfront"));
    const std::string h = alone(picture("makeH"));

    tuvik.clocktick();  // time 2: the H over the old picture
    EXPECT_EQ(rec.time, 2);
    std::string both = front;
    for (std::size_t i = 0; i < both.size(); ++i)
        if (h[i] == '#') both[i] = '#';
    EXPECT_EQ(render(tuvik.grid()), both);

    tuvik.clocktick();  // time 3: the I alone
    EXPECT_EQ(render(tuvik.grid()), alone(picture("makeI")));
    for (int t = 4; t <= 7; ++t) {
        tuvik.clocktick();
        EXPECT_EQ(rec.time, t);
        EXPECT_EQ(render(tuvik.grid()), blank()) << "time " << t;
    }
    tuvik.clocktick();  // time 8: the side picture
    EXPECT_EQ(render(tuvik.grid()), alone(picture("tuvikleft")));
    EXPECT_EQ(rec.age, 0);

    draws({0, 0, 0});
    tuvik.clocktick();  // time 9: the first life tick
    EXPECT_EQ(rec.time, 9);
    EXPECT_EQ(rec.age, 1);
    EXPECT_EQ(random.queued(), 0u);
}

TEST_F(Clock, ResetDuringTheGreetingStartsItAgain) {
    newpet();
    tuvik.clocktick();
    tuvik.clocktick();  // the I
    newpet();
    tuvik.clocktick();  // the H over the I
    std::string i = alone(picture("makeI"));
    const std::string h = alone(picture("makeH"));
    for (std::size_t k = 0; k < i.size(); ++k)
        if (h[k] == '#') i[k] = '#';
    EXPECT_EQ(render(tuvik.grid()), i);
}

TEST_F(Clock, TimeAtOrBelowZeroStaysAndOnlyGreetingValuesDrawLetters) {
    for (int t : {0, -5}) {
        rec.time = static_cast<std::int16_t>(t);
        tuvik.clocktick();
        EXPECT_EQ(rec.time, t);
        EXPECT_EQ(render(tuvik.grid()), blank());
    }
    for (int t : {0, 1, 6, 7, 8, 100, -1}) {
        rec.time = static_cast<std::int16_t>(t);
        tuvik.testdots();
        EXPECT_EQ(render(tuvik.grid()), blank()) << "time " << t;
    }
}

TEST_F(Clock, TimeHeldAtItsLimitKeepsThePetLiving) {
    livingpet();
    rec.time = 32766;
    for (int i = 0; i < 3; ++i) {
        draws({0, 0, 0});
        tuvik.clocktick();
    }
    EXPECT_EQ(rec.time, 32767);
    EXPECT_EQ(rec.age, 1003);
    EXPECT_TRUE(tuvik.clockrunning());
}

}  // namespace
