// The cost of the user interface in one offscreen frame of the demo scene at 1280 x 720:
// the whole frame with the demo canvas shown and with it disabled (the difference is the
// interface's drawing), and finding the control under a point, as each press does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/drawing_setup.h"
#include "platform/core/headless_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/user_interface.h"

namespace {

struct Demo {
  eng::HeadlessDriver driver{config()};
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.logToStderr = false;
    c.assetsDir = BRINDLE_SOURCE_ASSETS;
    return c;
  }
  Demo() {
    if (eng::Result<void> loaded = driver.loadScene("Demo_Render"); !loaded)
      std::fprintf(stderr, "%s\n", loaded.message().c_str());
    device = eng::RenderDevice::createOffscreen(1280, 720).value();
    pass = app::installDrawing(driver.engine(), *device, nullptr);
    driver.stepSeconds(1);  // pictures and texts made once
  }
  ~Demo() { pass.reset(); }
  void showCanvas(bool shown) { driver.engine().find("DemoCanvas")->getComponent<eng::Canvas>()->setEnabled(shown); }
};

void frameWithInterface(benchmark::State& state) {
  Demo demo;
  demo.showCanvas(state.range(0) != 0);
  demo.pass->drawFrame();
  for (auto _ : state) demo.pass->drawFrame();
}
BENCHMARK(frameWithInterface)->Arg(1)->Arg(0)->ArgName("canvas")->Unit(benchmark::kMicrosecond);

void controlUnderAPoint(benchmark::State& state) {
  Demo demo;
  auto& ui = demo.driver.engine().extension<eng::UserInterface>();
  for (auto _ : state) benchmark::DoNotOptimize(ui.controlAt({890, 642}));
}
BENCHMARK(controlUnderAPoint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
