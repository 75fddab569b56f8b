#pragma once
// A headless engine with an offscreen picture of 200 x 100 pixels and a camera that shows
// 10 pixels per unit (size 5), for pixel tests of the renderers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/camera.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/render/render_device.h"
#include "platform/render/render_pass.h"

namespace render_test {

inline eng::EngineConfig pictureConfig() {
  eng::EngineConfig c = core_test::quietConfig();
  c.screenWidth = 200;
  c.screenHeight = 100;
  return c;
}

class PictureTest : public ::testing::Test {
 protected:
  PictureTest() {
    eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(200, 100);
    EXPECT_TRUE(made) << made.message();
    device = made ? std::move(made).value() : nullptr;
    pass = std::make_unique<eng::RenderPass>(engine, *device);
    pass->install();
    camera = engine.createObject("Camera")->addComponent<eng::Camera>();
    camera->transform().setPosition({0, 0, -10});
    camera->backgroundColor = {0, 0, 0, 1};
  }

  // Steps one frame (which draws) and returns the picture.
  eng::SurfacePtr frame() {
    driver.step();
    return device->readPixels();
  }

  static bool isRed(SDL_Color c) { return c.r > 200 && c.g < 60 && c.b < 60; }
  static bool isBlack(SDL_Color c) { return c.r < 20 && c.g < 20 && c.b < 20; }

  // Pixels of the picture, in a y-up box [x0, x1) x [y0, y1), for which test holds.
  static int count(const SDL_Surface& s, const std::function<bool(SDL_Color)>& test, int x0 = 0, int y0 = 0,
                   int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = s.w;
    if (y1 < 0) y1 = s.h;
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (test(eng::pixelAt(s, x, y))) ++n;
    return n;
  }

  eng::HeadlessDriver driver{pictureConfig()};
  eng::Engine& engine = driver.engine();
  std::unique_ptr<eng::RenderDevice> device;
  std::unique_ptr<eng::RenderPass> pass;
  eng::Camera* camera = nullptr;
};

}  // namespace render_test
