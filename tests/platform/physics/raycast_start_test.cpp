#include <gtest/gtest.h>

#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_2d.h"

using namespace eng;

namespace {

// With the option off, a ray that starts on an edge (a shape with no inside) must not
// report it either, whatever the float error of the edge's turned points.
TEST(RaycastStart, RayStartingOnATurnedEdgeSkipsItWhenQueriesStartInCollidersIsOff) {
  HeadlessDriver driver(core_test::quietConfig());
  Engine& engine = driver.engine();
  GameObject* beam = engine.createObject("Beam");
  beam->transform().setPosition({1, 2});
  beam->transform().setRotation(-90);
  beam->addComponent<EdgeCollider2D>()->points = {{0, 0}, {1, 0}};
  GameObject* floor = engine.createObject("Floor");
  floor->transform().setPosition({1, -3});
  floor->addComponent<BoxCollider2D>()->size = {4, 1};
  driver.step();
  const Vec2 down{std::cos(-90 * kDegToRad), std::sin(-90 * kDegToRad)};

  Physics2D::setQueriesStartInColliders(false);
  RaycastHit2D hit = Physics2D::Raycast({1, 2}, down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), floor);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

  Physics2D::setQueriesStartInColliders(true);
  hit = Physics2D::Raycast({1, 2}, down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->gameObject(), beam);
}

}  // namespace
