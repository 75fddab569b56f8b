// The cost of drawing one frame offscreen with the software renderer (the path of headless
// pictures and of machines without a graphics card):
//  - the Demo_Render scene at 1280 x 720 after a second of play (particles and the trail alive);
//  - a real level mid-aim and on its win screen, and the start screen, each at 1280 x 720,
//    1024 x 768 and 2340 x 1080 (19.5:9). Each is printed in milliseconds and as a ratio to
//    filling one plain opaque screen-sized rectangle, timed in the same run, alternately with
//    the frame: the renderer's own floor on this machine, so the ratio holds when the
//    machine is busy. The goals are printed next to the figures.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/drawing_setup.h"
#include "bench_support.h"
#include "platform/core/headless_driver.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"
#include "platform/ui/ui_overlay.h"

namespace {

struct DemoScene {
  DemoScene() : driver(bench_support::gameConfig()) {
    auto made = eng::RenderDevice::createOffscreen(1280, 720);
    if (!made) std::fprintf(stderr, "%s\n", made.message().c_str());
    device = std::move(made).value();
    // The run's own drawing: the world, then the user interface on top.
    pass = app::installDrawing(driver.engine(), *device, nullptr);
    if (eng::Result<void> loaded = driver.loadScene("Demo_Render"); !loaded)
      std::fprintf(stderr, "%s\n", loaded.message().c_str());
    driver.stepSeconds(1);
  }
  eng::HeadlessDriver driver;
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;
};

void DrawDemoFrame(benchmark::State& state) {
  DemoScene demo;
  for (auto _ : state) {
    demo.pass->drawFrame();
    SDL_RenderFlush(demo.device->sdl());
  }
}
BENCHMARK(DrawDemoFrame)->Unit(benchmark::kMillisecond);

// A whole frame: the scene's update (animators, particles, trail) and its drawing.
void PlayAndDrawDemoFrame(benchmark::State& state) {
  DemoScene demo;
  for (auto _ : state) {
    demo.driver.step();
    SDL_RenderFlush(demo.device->sdl());
  }
}
BENCHMARK(PlayAndDrawDemoFrame)->Unit(benchmark::kMillisecond);

// --- Real screens at three sizes.

constexpr const char* kLevel = "Level_1";
constexpr int kRounds = 41;

struct Screen {
  int width, height;
  const char* name;
};
constexpr Screen kScreens[] = {{1280, 720, "1280x720"}, {1024, 768, "1024x768"}, {2340, 1080, "2340x1080"}};

struct Moment {
  const char* what;
  const char* scene;
  const char* replay;  // empty: no input
  double seconds;      // of play before the timing
  // Goals in milliseconds at 1280 x 720 and 2340 x 1080 (0: none set).
  double goal720, goal1080;
};
const Moment kMoments[] = {
    {"level mid-aim", kLevel, kLevel, 0.9, 2, 6},
    {"level win screen", kLevel, kLevel, 10, 3, 8},
    {"StartScreen", "StartScreen", "", 1, 3, 0},
};

struct Timing {
  double frameMs = 0, floorMs = 0;
  double ratio() const { return floorMs > 0 ? frameMs / floorMs : 0; }
};

Timing timeMoment(const Moment& m, const Screen& s) {
  eng::HeadlessDriver driver(bench_support::gameConfig(s.width, s.height));
  std::string error = bench_support::playTo(driver, m.scene, m.replay, m.seconds);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", m.what, error.c_str());
    return {};
  }
  auto made = eng::RenderDevice::createOffscreen(s.width, s.height);
  if (!made) {
    std::fprintf(stderr, "%s\n", made.message().c_str());
    return {};
  }
  std::unique_ptr<eng::RenderDevice> device = std::move(made).value();
  // The run's drawing, called here rather than after each frame: the world stands still.
  eng::RenderPass pass(driver.engine(), *device);
  eng::addUserInterfaceOverlay(pass, driver.engine());
  SDL_Renderer* sdl = device->sdl();
  for (int i = 0; i < 3; ++i) pass.drawFrame();  // pictures and texts made once
  SDL_RenderFlush(sdl);
  const SDL_Rect whole{0, 0, s.width, s.height};
  std::vector<double> frames, floors;
  for (int i = 0; i < kRounds; ++i) {
    frames.push_back(bench_support::timeOnce([&] {
      pass.drawFrame();
      SDL_RenderFlush(sdl);
    }));
    floors.push_back(bench_support::timeOnce([&] {
      SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(sdl, 40, 90, 160, 255);
      SDL_RenderFillRect(sdl, &whole);
      SDL_RenderFlush(sdl);
      SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    }));
  }
  return {bench_support::median(frames) * 1e3, bench_support::median(floors) * 1e3};
}

std::string goalText(const Moment& m, const Screen& s) {
  double goal = s.height == 720 ? m.goal720 : (s.height == 1080 ? m.goal1080 : 0);
  if (goal <= 0) return "(no goal set)";
  char text[32];
  std::snprintf(text, sizeof text, "(goal at most %.0f ms)", goal);
  return text;
}

void printScreens() {
  std::printf("\nFrames drawn offscreen, median of %d (processor time of the drawing thread), %s at the start\n",
              kRounds, bench_support::machineLoad().c_str());
  std::printf("%-18s %-10s %9s %11s %7s\n", "what", "screen", "frame ms", "1 rect ms", "ratio");
  for (const Moment& m : kMoments)
    for (const Screen& s : kScreens) {
      Timing t = timeMoment(m, s);
      std::printf("%-18s %-10s %9.2f %11.3f %7.1f  %s\n", m.what, s.name, t.frameMs, t.floorMs, t.ratio(),
                  goalText(m, s).c_str());
    }
  std::printf("(the level is %s; the ratio is the frame against one opaque screen-sized rectangle)\n", kLevel);
  std::printf("%s at the end\n", bench_support::machineLoad().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printScreens();
  return 0;
}
