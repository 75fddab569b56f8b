/*
 * Checks the orthographic size that a ScaleMap gives the camera for screens of different shapes.
 * Each case builds a fresh headless engine, sets the screen size, then creates the camera and the
 * map, and reads the size after one step. The first test also resizes the running engine, and the
 * second swaps the default design size of 10 for 5.
 */
#include "objects/portals/scale_map.h"

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"

using namespace eng;

namespace {

struct Screen {
  int width, height;
  float size;
};

TEST(ScaleMap, FitsTheCameraToTheScreenAtSceneStartAndAfterEveryChangeOfItsSize) {
  // Narrow screens expect 10 * (16/9) / (width/height): 1024x768 has the ratio 1.3333, so 17.7778
  // / 1.3333 = 13.3333. The 1.77 case expects a plain 10 where that formula would give 10.044,
  // which pins the threshold.
  const Screen screens[] = {
      {1024, 768, 13.333334f},  // 4:3
      {1920, 1080, 10},         // 16:9
      {2400, 1080, 10},         // wider
      {1770, 1000, 10},         // 1.77: above the threshold, although narrower than 16:9
      {1750, 1000, 10.15873f},  // 1.75: just below it
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    HeadlessDriver driver{core_test::quietConfig()};
    Engine& engine = driver.engine();
    engine.setScreenSize(s.width, s.height);
    auto* camera = engine.createObject("Camera")->addComponent<Camera>();
    engine.createObject("Map")->addComponent<brindle::ScaleMap>();
    driver.step();
    EXPECT_NEAR(camera->orthographicSize, s.size, 1e-4f);
    // A window made square (or full screen and back) is fitted again in the next frame.
    engine.setScreenSize(800, 800);
    driver.step();
    EXPECT_NEAR(camera->orthographicSize, 17.777778f, 1e-4f);
    engine.setScreenSize(s.width, s.height);
    driver.step();
    EXPECT_NEAR(camera->orthographicSize, s.size, 1e-4f);
  }
}

TEST(ScaleMap, ALevelsDesignSizeTakesThePlaceOfTen) {
  const Screen screens[] = {{1024, 768, 6.666667f}, {1280, 720, 5}, {2340, 1080, 5}, {1750, 1000, 5.079365f}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    HeadlessDriver driver{core_test::quietConfig()};
    Engine& engine = driver.engine();
    engine.setScreenSize(s.width, s.height);
    auto* camera = engine.createObject("Camera")->addComponent<Camera>();
    // Set before the first step, so the first fit already uses it: 1024x768 gives 8.8889 / 1.3333
    // = 6.6667.
    engine.createObject("Map")->addComponent<brindle::ScaleMap>()->designSize = 5;
    driver.step();
    EXPECT_NEAR(camera->orthographicSize, s.size, 1e-4f);
  }
}

}  // namespace
