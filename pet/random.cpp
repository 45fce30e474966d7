/*
 * Scales 24 engine bits into [0, 1) and serves queued draws first; clock seeding folds the tick
 * count's high half into its low half.
 */
#include "pet/random.h"

#include <chrono>

namespace pet {

float Generator::draw() {
    const auto bits = static_cast<std::uint32_t>(m_engine() >> 8);  // 24 bits
    return static_cast<float>(bits) * 0x1p-24f;
}

void Generator::seedfromclock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto t = static_cast<std::uint64_t>(ticks);
    m_engine.seed(static_cast<std::uint32_t>(t ^ (t >> 32)));
}

float QueuedRandom::draw() {
    if (m_queue.empty()) return m_inner.draw();
    const float r = m_queue.front();
    m_queue.pop_front();
    return r;
}

}  // namespace pet
