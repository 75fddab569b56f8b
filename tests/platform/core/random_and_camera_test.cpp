/*
 * Checks the random number source and the mapping between world and screen points. The random
 * tests draw many numbers and judge the ends of each range and how a seed repeats. The camera test
 * needs a driver and its engine, since the mapping depends on the engine's current screen size.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/camera.h"
#include "platform/core/headless_driver.h"
#include "platform/core/random.h"
#include "test_components.h"

using namespace eng;

namespace {

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesReachBothEnds) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(1, 4));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(random.range(5, 5), 5);  // empty range
  // Both start inside the range and on the wrong side, so only the draws can bring them near the
  // ends.
  float low = 1, high = -1;
  for (int i = 0; i < 20000; ++i) {
    float v = random.range(-2.0f, 2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 2.0f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // With even spread over a width of 4, about 50 of 20000 draws fall in the last 0.01 at either
  // end.
  EXPECT_LT(low, -1.99f);
  EXPECT_GT(high, 1.99f);
  for (int i = 0; i < 1000; ++i) ASSERT_LE(random.insideUnitCircle().length(), 1.0f);
}

TEST(Random, TheSameSeedGivesTheSameNumbers) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    float x = a.range(0.0f, 100.0f);
    ASSERT_EQ(x, b.range(0.0f, 100.0f));
    differs |= x != c.range(0.0f, 100.0f);
  }
  EXPECT_TRUE(differs);
}

TEST(Camera, WorldAndScreenPointsMapBothWaysForTheCurrentScreenWithYUp) {
  HeadlessDriver driver(core_test::quietConfig());
  Engine& engine = driver.engine();
  engine.setScreenSize(1000, 500);
  GameObject* o = engine.createObject("Main Camera");
  o->transform().setPosition({2, 1, -10});
  auto* camera = o->addComponent<Camera>();
  camera->orthographicSize = 5;  // 10 units high, 20 wide at 2:1
  EXPECT_EQ(Camera::main(), camera);
  Vec3 centre = camera->worldToScreenPoint({2, 1, 0});
  EXPECT_NEAR(centre.x, 500, 1e-3f);
  EXPECT_NEAR(centre.y, 250, 1e-3f);
  Vec3 topRight = camera->worldToScreenPoint({12, 6, 0});
  EXPECT_NEAR(topRight.x, 1000, 1e-3f);
  EXPECT_NEAR(topRight.y, 500, 1e-3f);
  // The bottom left corner lies half a view from the camera: 2 - 10 = -8 and 1 - 5 = -4.
  Vec3 back = camera->screenToWorldPoint({0, 0, 10});
  EXPECT_NEAR(back.x, -8, 1e-3f);
  EXPECT_NEAR(back.y, -4, 1e-3f);
  engine.setScreenSize(500, 500);  // a resize changes the visible width only
  // At 1:1 the view is 10 wide, so the right edge is 2 + 5 = 7.
  EXPECT_NEAR(camera->screenToWorldPoint({500, 500, 10}).x, 7, 1e-3f);
}

}  // namespace
