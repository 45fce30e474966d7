// The one source of random draws: uniform single-precision numbers in [0, 1).
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace pet {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float draw() = 0;
    // New seed from the system clock; only a new pet asks for it.
    virtual void seedfromclock() = 0;
};

// Mersenne twister with a fixed initial seed; 24 random bits times 2^-24, never 1.0.
class Generator final : public RandomSource {
  public:
    static constexpr std::uint32_t kInitialSeed = 5489u;

    explicit Generator(std::uint32_t seed = kInitialSeed) : m_engine(seed) {}
    float draw() override;
    void seedfromclock() override;
    void seed(std::uint32_t s) { m_engine.seed(s); }

  private:
    std::mt19937 m_engine;
};

// A generator whose next draws can be dictated: queued numbers are used first, in order, then
// the inner generator takes over. Seeding does not touch the queue.
class QueuedRandom final : public RandomSource {
  public:
    explicit QueuedRandom(std::uint32_t seed = Generator::kInitialSeed) : m_inner(seed) {}
    void queue(float r) { m_queue.push_back(r); }
    std::size_t queued() const { return m_queue.size(); }
    float draw() override;
    void seedfromclock() override { m_inner.seedfromclock(); }

  private:
    Generator m_inner;
    std::deque<float> m_queue;
};

}  // namespace pet
