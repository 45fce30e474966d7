// How fast the core plays the pet's life headless.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "pet/nullhost.h"
#include "pet/tuvik.h"

namespace {

using pet::NullHost;

// Life ticks of an awake pet with nothing due: ageing, walking frames, three draws.
void AwakeLifeTick(benchmark::State& state) {
    NullHost host;
    pet::Generator random;
    pet::Tuvik tuvik(host, random, "unused-ctuvik.dat");
    for (auto _ : state) {
        pet::PetRecord& r = tuvik.record();
        r.time = 100;
        r.eventtime = -1;
        r.sleeptime = -1;
        r.lifetime = INT32_MAX;
        r.age = 0;
        r.foodamount = 10;
        r.mood = 10;
        r.behaviour = 10;
        for (int i = 0; i < 1000; ++i) tuvik.timertriggered();
        benchmark::DoNotOptimize(r.age);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(AwakeLifeTick);

// A whole life from a confirmed reset to the cross, one clock tick at a time.
void WholeLife(benchmark::State& state) {
    NullHost host;
    pet::Generator random;
    pet::Tuvik tuvik(host, random, "unused-ctuvik.dat");
    std::int64_t ticks = 0;
    for (auto _ : state) {
        tuvik.reset(true);
        while (tuvik.clockrunning()) {
            tuvik.clocktick();
            ++ticks;
        }
    }
    state.SetItemsProcessed(ticks);
    state.counters["ticks_per_life"] =
        benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}
BENCHMARK(WholeLife)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
