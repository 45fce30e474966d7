// A soak of whole lives: many pets, each from a confirmed reset to its death, headless through
// the core with the real generator, looked after by caretakers from negligent to diligent.
// After every tick and every care action the promises of the pet's rules are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <vector>

#include "pet/nullhost.h"
#include "pet/tuvik.h"
#include "tests/support/grid.h"

namespace {

using display::picture;

class QuietHost final : public pet::NullHost {
  public:
    void stopclock() override { ++stops; }
    int stops = 0;
};

// The program's generator. Only the clock seeding is replaced, by a seed of our choosing, so
// that every life can be played again from its number.
class SeededGenerator final : public pet::RandomSource {
  public:
    SeededGenerator(std::uint32_t initial, std::uint32_t clockseed)
        : m_generator(initial), m_clockseed(clockseed) {}
    float draw() override { return m_generator.draw(); }
    void seedfromclock() override { m_generator.seed(m_clockseed); }

  private:
    pet::Generator m_generator;
    std::uint32_t m_clockseed;
};

// How a caretaker looks after the pet.
struct Caretaker {
    double attention;  // chance per tick of doing something at all
    bool sensible;     // does what the pet needs, rather than a button at random
};

struct Life {
    long ticks = 0;  // clock ticks from the reset to the death, both included
    std::string failure;
};

std::string describe(const pet::PetRecord& r) {
    std::ostringstream s;
    s << "time=" << r.time << " lifetime=" << r.lifetime << " eventtime=" << r.eventtime
      << " sleeptime=" << r.sleeptime << " sleeping=" << r.sleeping
      << " sleeplength=" << r.sleeplength << " sleepfor=" << r.sleepfor << " age=" << r.age
      << " ageshown=" << r.ageshown << " sickflag=" << r.sickflag << " foodamount=" << r.foodamount
      << " mood=" << r.mood << " behaviour=" << r.behaviour;
    return s.str();
}

// The grid of a pet that has just died, as text.
const std::string& deathpicture() {
    static const std::string grid = [] {
        QuietHost host;
        pet::Generator g;
        pet::Tuvik t(host, g);
        t.alldotsoff();
        t.draw(picture("tuviksleep"));
        t.draw(picture("animatez"));
        t.draw(picture("addcross"));
        return testsupport::render(t.grid());
    }();
    return grid;
}

// Plays one life to its death and returns its length, or what did not hold.
Life playlife(std::uint32_t number) {
    Life life;
    QuietHost host;
    SeededGenerator generator(number * 2654435761u + 1u, number ^ 0x5eed5eedu);
    std::mt19937 hands(number);  // the caretaker's own dice, apart from the pet's draws
    constexpr double kAttention[] = {0.0, 0.0005, 0.003, 0.02, 0.2, 1.0};
    const Caretaker carer{kAttention[hands() % std::size(kAttention)], hands() % 2 == 0};
    std::uniform_real_distribution<double> chance(0.0, 1.0);

    pet::Tuvik t(host, generator);
    pet::PetRecord& r = t.record();
    auto fail = [&](const std::string& what) {
        std::ostringstream s;
        s << "life " << number << ", tick " << life.ticks << ": " << what << " [" << describe(r)
          << "]";
        life.failure = s.str();
    };
    // What must hold at every moment of a life begun by a reset.
    auto always = [&](const pet::PetRecord& before) {
        if (r.foodamount < 0 || r.foodamount > 10) return fail("foodamount out of 0..10"), false;
        if (r.age < before.age) return fail("age fell from " + std::to_string(before.age)), false;
        if (r.ageshown < before.ageshown)
            return fail("ageshown fell from " + std::to_string(before.ageshown)), false;
        return true;
    };

    t.reset(true);
    if (!t.clockrunning()) return fail("the clock did not start"), life;
    constexpr long kLongestLife = 200000;  // far beyond the longest lifetime and sleep
    while (t.clockrunning()) {
        if (life.ticks > kLongestLife) return fail("the pet does not die"), life;

        const pet::PetRecord before = r;
        t.clocktick();
        ++life.ticks;
        if (!always(before)) return life;

        const bool lifetick = r.time > 8;
        const bool wasasleep = before.sleeping == pet::kTrue;
        const bool fellasleep = lifetick && !wasasleep && r.sleeping == pet::kTrue;
        const bool awaketick = lifetick && !wasasleep && !fellasleep;
        if (lifetick && wasasleep && r.sleeping == pet::kFalse && r.time != 9)
            return fail("woke with time " + std::to_string(r.time)), life;
        const bool died = !t.clockrunning();
        if (died && !awaketick) return fail("died on a tick that was not awake"), life;
        if (died && r.age <= r.lifetime) return fail("died with age not above lifetime"), life;
        if (awaketick && r.age > r.lifetime && !died) return fail("outlived its lifetime"), life;
        if (died) {
            if (host.stops != 1) return fail("the clock was not stopped once"), life;
            if (testsupport::render(t.grid()) != deathpicture())
                return fail("no death picture on the grid"), life;
            break;
        }

        // The caretaker's turn, between two ticks.
        if (chance(hands) >= carer.attention) continue;
        const pet::PetRecord beforecare = r;
        if (carer.sensible) {
            if (r.sickflag == pet::kTrue)
                t.rightkeypressed();
            else if (r.foodamount <= 3)
                t.feedaction();
            else if (r.mood < 3)
                t.petaction();
            else if (r.behaviour < 3)
                t.spankaction();
        } else {
            switch (hands() % 4) {
                case 0:
                    t.rightkeypressed();
                    break;
                case 1:
                    t.feedaction();
                    break;
                case 2:
                    t.petaction();
                    break;
                default:
                    t.spankaction();
                    break;
            }
        }
        if (!always(beforecare)) return life;
        if (!t.clockrunning()) return fail("a care action stopped the clock"), life;
    }
    return life;
}

int livestoplay() {
    if (const char* n = std::getenv("TUVIK_SOAK_LIVES")) return std::max(1, std::atoi(n));
    return 1000;
}

TEST(Soak, WholeLivesKeepTheirPromises) {
    const int lives = livestoplay();
    std::vector<long> spans;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < lives; ++i) {
        const Life life = playlife(static_cast<std::uint32_t>(i));
        ASSERT_EQ(life.failure, "");
        spans.push_back(life.ticks);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::sort(spans.begin(), spans.end());
    long total = 0;
    for (long s : spans) total += s;
    std::cout << "[ soak     ] " << lives << " lives, " << total << " ticks in " << seconds
              << " s; life span in ticks: min " << spans.front() << ", median "
              << spans[spans.size() / 2] << ", max " << spans.back() << '\n';
}

}  // namespace
