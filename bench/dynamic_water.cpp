// The water's cost per physics step for a body of 1000 columns: while disturbed (springs
// and one spread pass, then the new shape handed to the mesh and the line) and at rest
// (which must be next to nothing). Also counts the heap allocations of a disturbed step,
// which must be none.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "objects/water/dynamic_water_2d.h"
#include "platform/core/headless_driver.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr int kColumns = 1000;

struct Pond {
  eng::HeadlessDriver driver{quiet()};
  brindle::DynamicWater2D* water = nullptr;

  static eng::EngineConfig quiet() {
    eng::EngineConfig c;
    c.logToStderr = false;
    return c;
  }
  Pond() {
    eng::GameObject* o = driver.engine().createObject("Water");
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    sprite->size = {100, 6};
    water = o->AddComponent<brindle::DynamicWater2D>();
    water->quality = kColumns;
    water->sprite = sprite;
    driver.step();  // builds the columns, the mesh and the line
  }
  // A splash in the middle, as a body falling in at 10 units a second would make.
  void disturb() {
    for (int i = kColumns / 2 - 20; i < kColumns / 2 + 20; ++i) water->velocities[i] = -0.4f;
    water->timer = brindle::DynamicWater2D::kSimulationSeconds;
  }
};

void BM_WaterStepDisturbed(benchmark::State& state) {
  Pond pond;
  pond.disturb();
  long allocated = 0;
  for (auto _ : state) {
    // Keep it moving for the whole run; 6 s of simulation are 300 steps.
    if (pond.water->timer < 1) pond.disturb();
    const long before = bench_support::allocationCount();
    pond.water->FixedUpdate();
    allocated += bench_support::allocationCount() - before;
    benchmark::DoNotOptimize(pond.water->vertices.data());
  }
  state.counters["columns"] = kColumns;
  state.counters["allocations_per_step"] =
      benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WaterStepDisturbed);

void BM_WaterStepAtRest(benchmark::State& state) {
  Pond pond;
  for (auto _ : state) {
    pond.water->FixedUpdate();
    benchmark::DoNotOptimize(pond.water->timer);
  }
  state.counters["columns"] = kColumns;
}
BENCHMARK(BM_WaterStepAtRest);

}  // namespace

BENCHMARK_MAIN();
