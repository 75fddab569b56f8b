// The cost of one frame of the hazards showcase with 200 live spike balls in the room, headless
// (logic, physics and contact reports; no drawing). Spike balls are tagged "Enemy", so two that
// meet remove each other, as in play; the room is topped up to 200 between frames, outside
// the timing, and the counters say how many were live and how many were refilled a frame.
//   Floating: the balls hang without gravity on a grid, apart; only the room's own hazards
//             (the spawners' balls, the stamper, saw, spinner, cars) touch them.
//   Raining:  the balls fall under gravity, pile up and meet, so contacts and removals churn.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "objects/hazards/spike_ball.h"
#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "platform/physics/rigidbody_2d.h"

namespace {

constexpr int kBalls = 200;

eng::EngineConfig benchConfig() {
  eng::EngineConfig c;
  c.logToStderr = false;
  c.assetsDir = BRINDLE_SOURCE_ASSETS;
  return c;
}

// Puts a ball into every empty place of a grid of 20 × 10 places 0.8 apart; returns how many
// places were empty.
int topUp(eng::Engine& engine, const eng::GameObject& ball, std::array<eng::Ref<eng::GameObject>, kBalls>& places,
          bool floating) {
  int refilled = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i]) continue;
    const float x = -7.6f + 0.8f * static_cast<float>(i % 20);
    const float y = -3.0f + 0.8f * static_cast<float>(i / 20);
    eng::GameObject* copy = engine.instantiate(ball, {x, y, 0}, 0);
    if (floating && copy) copy->getComponent<eng::Rigidbody2D>()->gravityScale = 0;
    places[i] = copy;
    ++refilled;
  }
  return refilled;
}

void HazardsShowcaseFrame(benchmark::State& state, bool floating) {
  eng::HeadlessDriver driver(benchConfig());
  eng::Engine& engine = driver.engine();
  if (eng::Result<void> loaded = driver.loadScene("Showcase_Hazards"); !loaded) {
    state.SkipWithError(loaded.message().c_str());
    return;
  }
  const eng::Result<eng::GameObject*> found = engine.prefabs().get("SpikeBall");
  if (!found) {
    state.SkipWithError(found.message().c_str());
    return;
  }
  const eng::GameObject* ball = *found;
  std::array<eng::Ref<eng::GameObject>, kBalls> places;
  topUp(engine, *ball, places, floating);
  driver.step(60);  // settle: the first fall and pile-up
  long refills = 0, live = 0;
  for (auto _ : state) {
    state.PauseTiming();
    refills += topUp(engine, *ball, places, floating);
    live += static_cast<long>(engine.findObjectsOfType<brindle::SpikeBall>().size());
    state.ResumeTiming();
    driver.step();
  }
  state.counters["balls"] = benchmark::Counter(static_cast<double>(live), benchmark::Counter::kAvgIterations);
  state.counters["refills"] = benchmark::Counter(static_cast<double>(refills), benchmark::Counter::kAvgIterations);
}
void BM_HazardsShowcaseFrame200SpikeBallsFloating(benchmark::State& state) { HazardsShowcaseFrame(state, true); }
void BM_HazardsShowcaseFrame200SpikeBallsRaining(benchmark::State& state) { HazardsShowcaseFrame(state, false); }
BENCHMARK(BM_HazardsShowcaseFrame200SpikeBallsFloating)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HazardsShowcaseFrame200SpikeBallsRaining)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
