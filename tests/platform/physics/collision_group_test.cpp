/*
 * Shows which collision groups let two colliders meet, by stepping small scenes and reading what
 * each object's ContactRecorder wrote down. Two colliders ignore each other when both carry the
 * same positive group; group 0, equal negative groups and unequal groups collide as usual. The
 * scenes cover solid boxes, a group changed while two boxes touch, and a trigger crossed by a body
 * that is not dynamic.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "contact_recorder.h"
#include "platform/core/headless_driver.h"
#include "platform/core/test_components.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace eng;
using physics_test::ContactRecorder;

namespace {

class CollisionGroups : public ::testing::Test {
 protected:
  HeadlessDriver driver{core_test::quietConfig()};
  Engine& engine = driver.engine();

  GameObject* box(const char* name, Vec2 at, Vec2 size, RigidbodyType2D type, int group, bool trigger = false) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(at);
    auto* body = o->addComponent<Rigidbody2D>();
    body->bodyType = type;
    auto* c = o->addComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    c->collisionGroup = group;
    o->addComponent<ContactRecorder>();
    return o;
  }
  // Lines are compared whole, as in "enter lower", so the names given to the objects decide what
  // to ask for. The full history is searched: true means that it happened at some time, not that
  // it still holds.
  static bool saw(GameObject* o, const std::string& event) {
    const auto& events = o->getComponent<ContactRecorder>()->events;
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

// Two creatures dropped one above the other onto the ground: kept apart, the upper one
// falls through the lower one and both end up on the ground.
TEST_F(CollisionGroups, BoxesOfOneGroupPassThroughEachOtherAndStillLandOnTheGround) {
  struct Case {
    int lowerGroup, upperGroup;
    bool touch;
  };
  // Only {1, 1} passes through. {0, 0} and {-4, -4} are equal as well but still collide, so being
  // equal is not enough: the group must be above zero.
  for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}, Case{1, 2, true}, Case{0, 3, true}, Case{-4, -4, true}}) {
    SCOPED_TRACE(testing::Message() << "groups " << c.lowerGroup << " and " << c.upperGroup);
    // Each case gets an engine of its own, so bodies and reports of the case before cannot mix in.
    // The fixture's box builds in the shared engine, which is why make exists.
    HeadlessDriver local{core_test::quietConfig()};
    Engine& e = local.engine();
    auto make = [&e](const char* name, Vec2 at, Vec2 size, RigidbodyType2D type, int group) {
      GameObject* o = e.createObject(name);
      o->transform().setPosition(at);
      o->addComponent<Rigidbody2D>()->bodyType = type;
      auto* collider = o->addComponent<BoxCollider2D>();
      collider->size = size;
      collider->collisionGroup = group;
      o->addComponent<ContactRecorder>();
      return o;
    };
    make("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, 0);
    GameObject* lower = make("lower", {0, 1}, {0.8f, 0.8f}, RigidbodyType2D::Dynamic, c.lowerGroup);
    GameObject* upper = make("upper", {0, 2.5f}, {0.8f, 0.8f}, RigidbodyType2D::Dynamic, c.upperGroup);
    local.stepSeconds(2);
    EXPECT_EQ(saw(upper, "enter lower"), c.touch);
    EXPECT_EQ(saw(lower, "enter upper"), c.touch);
    EXPECT_EQ(lower->getComponent<BoxCollider2D>()->isTouching(*upper->getComponent<BoxCollider2D>()), c.touch);
    // The ground (group 0) holds both; the upper box rests on the lower one, or on the
    // ground when it falls through.
    EXPECT_TRUE(saw(lower, "enter ground"));
    EXPECT_EQ(saw(upper, "enter ground"), !c.touch);
    // The ground's top is at 0.5 and a box is 0.8 high, so a box on the ground has its centre at
    // 0.5 + 0.4 = 0.9, and one stacked on it at 0.9 + 0.8 = 1.7.
    EXPECT_NEAR(lower->transform().position().y, 0.9f, 0.05f);
    EXPECT_NEAR(upper->transform().position().y, c.touch ? 1.7f : 0.9f, 0.05f);
  }
}

TEST_F(CollisionGroups, JoiningTheGroupOfATouchingBoxEndsTheContactAndLeavingItStartsOneAgain) {
  box("ground", {0, 0}, {10, 1}, RigidbodyType2D::Static, 0);
  GameObject* lower = box("lower", {0, 1}, {0.8f, 0.8f}, RigidbodyType2D::Dynamic, 5);
  // The lower box settles with its top at 1.3 and this one starts with its bottom at 1.85 - 0.4 =
  // 1.45, a short drop that ends well within the second.
  GameObject* upper = box("upper", {0, 1.85f}, {0.8f, 0.8f}, RigidbodyType2D::Dynamic, 0);
  driver.stepSeconds(1);
  ASSERT_TRUE(saw(upper, "enter lower"));
  ASSERT_FALSE(saw(upper, "exit lower"));
  // Plain assignment is all that happens here. A later step has to notice it and end a contact
  // that already exists, not just prevent new ones.
  upper->getComponent<BoxCollider2D>()->collisionGroup = 5;
  driver.stepSeconds(1);
  EXPECT_TRUE(saw(upper, "exit lower"));
  EXPECT_TRUE(saw(lower, "exit upper"));
  // Fallen through onto the ground, beside the lower box.
  EXPECT_NEAR(upper->transform().position().y, 0.9f, 0.05f);
}

// The engine tests trigger overlaps of bodies that are not dynamic itself (Box2D pairs
// none); the group holds there too.
TEST_F(CollisionGroups, AKinematicBodyCrossingATriggerOfItsGroupIsNotReported) {
  // Group 0 is the control: the same crossing must be reported there, which proves that the
  // silence for group 7 comes from the group and not from a mover that missed the area.
  for (int group : {0, 7}) {
    SCOPED_TRACE(group);
    HeadlessDriver local{core_test::quietConfig()};
    Engine& e = local.engine();
    GameObject* area = e.createObject("area");
    auto* trigger = area->addComponent<BoxCollider2D>();
    trigger->size = {2, 2};
    trigger->isTrigger = true;
    trigger->collisionGroup = 7;
    area->addComponent<ContactRecorder>();
    GameObject* mover = e.createObject("mover");
    mover->transform().setPosition({-3, 0});
    auto* body = mover->addComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    mover->addComponent<BoxCollider2D>()->collisionGroup = group;
    mover->addComponent<ContactRecorder>();
    local.step();
    body->setVelocity({3, 0});
    // 3 units a second for 1.2 s is 3.6 units, from x = -3 to about 0.6, well past the area's edge
    // at -1.
    local.stepSeconds(1.2);
    EXPECT_EQ(saw(mover, "trigger enter area"), group == 0);
    EXPECT_EQ(saw(area, "trigger enter mover"), group == 0);
  }
}

}  // namespace
