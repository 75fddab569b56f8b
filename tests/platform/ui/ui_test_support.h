#pragma once
// A headless engine that draws offscreen with the user interface on top, and small
// components that note what the controls call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/drawing_setup.h"
#include "platform/core/headless_driver.h"
#include "platform/render/render_device.h"
#include "support/quiet_config.h"

namespace ui_test {

inline std::vector<std::string> journal;

class UiProbe : public eng::Component {
 public:
  void Note(std::string s) { journal.push_back(s); }
  void SetCount(int v) { journal.push_back("count " + std::to_string(v)); }
  void SetRatio(float v) { journal.push_back("ratio " + std::to_string(v)); }
  void SetFlag(bool v) { journal.push_back(v ? "flag on" : "flag off"); }
  void Ping() { journal.push_back("ping"); }
};

// What the level sees: the touches of each frame, as the shot control reads them.
class TouchWatcher : public eng::Component {
 public:
  std::vector<int> counts;
  void Update() override { counts.push_back(eng::Engine::current().input().touchCount()); }
};

using testing_support::quietConfig;

class UiScene : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }

  void load(const std::string& scene) {
    const eng::Result<void> loaded =
        engine().loadSceneFile(std::string(BRINDLE_TEST_FIXTURES) + "/scenes/" + scene + ".json");
    ASSERT_TRUE(loaded) << loaded.message();
  }
  eng::Engine& engine() { return driver.engine(); }

  // Draws from now on, offscreen at the engine's screen size.
  // windowInput stands for a window's event mapping (typed text reaches the engine through it).
  void startDrawing(eng::SdlInput* windowInput = nullptr) {
    eng::Result<std::unique_ptr<eng::RenderDevice>> made =
        eng::RenderDevice::createOffscreen(engine().screenWidth(), engine().screenHeight());
    ASSERT_TRUE(made) << made.message();
    device = std::move(made).value();
    pass = app::installDrawing(engine(), *device, windowInput);
  }
  eng::SurfacePtr picture() { return device->readPixels(); }

  eng::HeadlessDriver driver{quietConfig()};
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;

  void TearDown() override { pass.reset(); }
};

}  // namespace ui_test
