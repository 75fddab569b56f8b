// The cost of drawing one frame of the Demo_Render scene offscreen at 1280 x 720 with the
// software renderer, after a second of play so that particles and the trail are alive.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "platform/core/headless_driver.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"

namespace {

struct DemoScene {
  DemoScene() : driver(config()) {
    std::string error;
    device = eng::RenderDevice::createOffscreen(1280, 720, error);
    if (!device) std::fprintf(stderr, "%s\n", error.c_str());
    pass = std::make_unique<eng::RenderPass>(driver.engine(), *device);
    error = driver.loadScene("Demo_Render");
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    driver.stepSeconds(1);
  }
  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.assetsDir = BRINDLE_SOURCE_ASSETS;
    c.logToStderr = false;
    c.screenWidth = 1280;
    c.screenHeight = 720;
    return c;
  }
  eng::HeadlessDriver driver;
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;
};

void DrawDemoFrame(benchmark::State& state) {
  DemoScene demo;
  for (auto _ : state) {
    demo.pass->drawFrame();
    benchmark::DoNotOptimize(demo.device->sdl());
  }
}
BENCHMARK(DrawDemoFrame)->Unit(benchmark::kMillisecond);

// A whole frame: the scene's update (animators, particles, trail) and its drawing.
void PlayAndDrawDemoFrame(benchmark::State& state) {
  DemoScene demo;
  demo.pass->install();
  for (auto _ : state) demo.driver.step();
}
BENCHMARK(PlayAndDrawDemoFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
