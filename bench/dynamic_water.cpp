// The water's cost for a body of 1000 columns, per physics step while disturbed (springs
// and one spread pass, then the new shape handed to the mesh and the line) and at rest
// (which must be next to nothing), and its drawing at 1280 x 720 with the software renderer,
// at rest and disturbed (goal: at most 0.3 ms, processor time). Also counts the heap
// allocations of a disturbed step, which must be none.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "bench_support.h"
#include "objects/water/dynamic_water_2d.h"
#include "platform/core/camera.h"
#include "platform/core/headless_driver.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"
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
    auto* sprite = o->addComponent<eng::SpriteRenderer>();
    sprite->size = {100, 6};
    water = o->addComponent<brindle::DynamicWater2D>();
    water->quality = kColumns;
    water->sprite = sprite;
    driver.step();  // builds the columns, the mesh and the line
  }
  // A splash in the middle, as a body falling in at 10 units a second would make.
  void disturb() {
    for (int i = kColumns / 2 - 20; i < kColumns / 2 + 20; ++i) water->velocities[static_cast<std::size_t>(i)] = -0.4f;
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

// The pond 20 units wide under a camera showing 21 x 12 units: 1000 columns over 1200 pixels.
struct DrawnPond : Pond {
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;
  DrawnPond() {
    eng::Engine& e = driver.engine();
    eng::GameObject* eye = e.createObject("Main Camera");
    eye->transform().setPosition({0, 0, -10});
    eye->addComponent<eng::Camera>()->orthographicSize = 6;
    water->sprite->size = {20, 6};
    water->waterMaterial.color = {0.24f, 0.56f, 0.82f, 0.7f};
    water->lineMaterial.color = {0.75f, 0.9f, 1, 1};
    driver.step();  // builds the columns, the mesh and the line
    device = eng::RenderDevice::createOffscreen(1280, 720).value();
    pass = std::make_unique<eng::RenderPass>(e, *device);
  }
};

double drawingMs(bool disturbed) {
  DrawnPond pond;
  if (disturbed) {
    pond.disturb();
    for (int i = 0; i < 30; ++i) pond.water->FixedUpdate();
  }
  std::vector<double> times;
  for (int i = 0; i < 201; ++i) {
    if (disturbed) {
      if (pond.water->timer < 1) pond.disturb();
      pond.water->FixedUpdate();
    }
    times.push_back(bench_support::timeOnce([&] {
      pond.pass->drawFrame();
      SDL_RenderFlush(pond.device->sdl());
    }));
  }
  // The frame's clear alone, so that the water's own share is printed.
  std::vector<double> clears;
  for (int i = 0; i < 201; ++i)
    clears.push_back(bench_support::timeOnce([&] {
      pond.device->clear({0, 0, 0, 1});
      SDL_RenderFlush(pond.device->sdl());
    }));
  return (bench_support::median(times) - bench_support::median(clears)) * 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\nDrawing %d columns at 1280 x 720 (the frame less its clear, median of 201, processor time), %s\n",
              kColumns, bench_support::machineLoad().c_str());
  std::printf("at rest:   %.3f ms (goal at most 0.3 ms)\n", drawingMs(false));
  std::printf("disturbed: %.3f ms (goal at most 0.3 ms)\n", drawingMs(true));
  return 0;
}
