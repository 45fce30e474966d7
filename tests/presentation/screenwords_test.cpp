// The dot screen in words, followed through a pet's life played on the core: no pet, the
// greeting, walking, a trouble and its clearing, hunger, the exclamation mark, sleep, death.
#include "presentation/screenwords.h"

#include <gtest/gtest.h>

#include <deque>

#include "pet/nullhost.h"
#include "pet/random.h"
#include "pet/tuvik.h"
#include "tests/support/scratch.h"
#include "tests/support/testname.h"

namespace {

using presentation::screenwords;

// Queued draws first, then 0, which changes nothing by chance in a life tick.
class Draws final : public pet::RandomSource {
  public:
    void queue(float r) { m_queue.push_back(r); }
    float draw() override {
        if (m_queue.empty()) return 0.0f;
        const float r = m_queue.front();
        m_queue.pop_front();
        return r;
    }
    void seedfromclock() override {}

  private:
    std::deque<float> m_queue;
};

class ScreenWords : public ::testing::Test {
  protected:
    // The pet's file lies in a folder that does not exist: nothing is ever saved.
    ScreenWords() : tuvik(host, random, scratch.path() / "no-such-dir" / "ctuvik.dat") {}

    std::string words() { return screenwords(tuvik.record(), tuvik.clockrunning()); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) tuvik.clocktick();
    }

    testsupport::ScratchDir scratch{testsupport::testname()};
    pet::NullHost host;
    Draws random;
    pet::Tuvik tuvik;
};

TEST_F(ScreenWords, FollowALife) {
    tuvik.startup();
    EXPECT_EQ(words(), "No tuvik yet. Press i for a new one.");

    // food, behaviour, mood 5, lifetime 25000; droppings due at 12, sleep at 1620.
    for (float r : {0.5f, 0.5f, 0.5f, 0.5f, 0.02f, 0.3f, 0.9f}) random.queue(r);
    tuvik.reset(true);
    EXPECT_EQ(words(), "A new tuvik is on its way.");
    tick();
    EXPECT_EQ(words(), "Greeting: the letter H.");
    tick();
    EXPECT_EQ(words(), "Greeting: the letter I.");
    tick(4);
    EXPECT_EQ(words(), "A new tuvik is on its way.");
    tick();
    ASSERT_EQ(tuvik.record().time, 8);
    EXPECT_EQ(words(), "Your tuvik is walking.");

    tick(4);
    ASSERT_EQ(tuvik.record().sickflag, pet::kTrue);
    EXPECT_EQ(words(), "Your tuvik sits beside its droppings. Press R to clean up.");
    for (float r : {0.9f, 0.9f}) random.queue(r);  // next trouble later, and a sickness
    tuvik.rightkeypressed();
    EXPECT_EQ(words(), "Your tuvik is walking.");
    tuvik.record().eventtime = static_cast<std::int16_t>(tuvik.record().time + 1);
    tick();
    EXPECT_EQ(words(), "Your tuvik is sick. Press R to cure it.");
    random.queue(0.9f);
    tuvik.rightkeypressed();

    tuvik.record().foodamount = 1;
    tick();
    EXPECT_EQ(words(), "Your tuvik is walking. It is hungry.");
    tuvik.record().mood = 0;
    tick();
    EXPECT_EQ(words(),
              "Your tuvik is walking. It is hungry, and an exclamation mark asks for care.");
    tuvik.feedaction();
    EXPECT_EQ(words(), "Your tuvik is walking. An exclamation mark asks for care.");

    tuvik.record().sleeptime = static_cast<std::int16_t>(tuvik.record().time + 1);
    random.queue(0.5f);  // sleep length
    tick();
    ASSERT_EQ(tuvik.record().sleeping, pet::kTrue);
    EXPECT_EQ(words(), "Your tuvik is asleep.");

    tuvik.record().sleeping = pet::kFalse;
    tuvik.record().age = tuvik.record().lifetime;
    tick();
    ASSERT_FALSE(tuvik.clockrunning());
    EXPECT_EQ(words(), "Your tuvik has died: a cross stands over it.");
}

// Any trouble text but "poo" is a sickness; the icons show beside a trouble as beside a walk.
TEST(ScreenWordsOfRecords, TroubleKindsAndIcons) {
    struct Case {
        const char* eventtype;
        std::int16_t food, behaviour, mood;
        const char* words;
    } cases[] = {
        {"poo", 5, 5, 5, "Your tuvik sits beside its droppings. Press R to clean up."},
        {"", 5, 5, 5, "Your tuvik is sick. Press R to cure it."},
        {"Poo", 0, 5, 5, "Your tuvik is sick. Press R to cure it. It is hungry."},
        {"sick", 5, 0, 5,
         "Your tuvik is sick. Press R to cure it. An exclamation mark asks for care."},
    };
    for (const Case& c : cases) {
        pet::PetRecord r;
        r.time = 100;
        r.sickflag = pet::kTrue;
        r.eventtype = c.eventtype;
        r.foodamount = c.food;
        r.behaviour = c.behaviour;
        r.mood = c.mood;
        EXPECT_EQ(screenwords(r, true), c.words) << c.eventtype;
    }
}

}  // namespace
