/*
 * Adds offscreen drawing to a headless run by wrapping its three hooks: the device and pass are
 * made when the engine is ready, the PNG is saved before quitting, and the pass is dropped before
 * the engine ends. Each wrapper also calls the hook it replaced.
 */
#include "app/headless_picture.h"

#include <cstdio>
#include <memory>

#include "app/drawing_setup.h"

namespace app {

namespace {

struct OffscreenDrawing {
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;
};

}  // namespace

void addHeadlessPicture(HeadlessRunOptions& run, const std::filesystem::path& file) {
  // Shared because the three hooks outlive this call and std::function needs copyable captures,
  // which a unique_ptr is not.
  auto drawing = std::make_shared<OffscreenDrawing>();
  auto previousReady = run.onEngineReady;
  run.onEngineReady = [drawing, previousReady](eng::Engine& engine) {
    if (previousReady) previousReady(engine);
    auto made = eng::RenderDevice::createOffscreen(engine.screenWidth(), engine.screenHeight());
    if (!made) {
      std::fprintf(stderr, "brindle: %s\n", made.message().c_str());
      // The run still plays on; the null device makes beforeQuit return an error later.
      return;
    }
    drawing->device = std::move(made).value();
    drawing->pass = installDrawing(engine, *drawing->device, nullptr);
  };
  auto previousQuit = run.beforeQuit;
  run.beforeQuit = [drawing, previousQuit, file](eng::Engine& engine) {
    std::string error = previousQuit ? previousQuit(engine) : std::string();
    if (!error.empty()) return error;
    if (!drawing->device) return std::string("no picture was drawn");
    eng::Result<void> saved = drawing->device->savePng(file);
    return saved ? std::string() : saved.message();
  };
  // The pass must not outlive the engine whose render hook it holds.
  auto previousEnd = run.beforeEngineEnds;
  run.beforeEngineEnds = [drawing, previousEnd](eng::Engine& engine) {
    drawing->pass.reset();
    if (previousEnd) previousEnd(engine);
  };
}

}  // namespace app
