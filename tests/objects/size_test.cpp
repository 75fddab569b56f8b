/*
 * Tests how the creature changes size and what reacts to it: mushrooms, planks, water, ground and
 * flowers. Most tests call level() to create the creature and its ChangePlayerSize, then either
 * call ShrinkPlayer() or GrowPlayer() directly or move the creature onto a mushroom that calls on
 * the same controller. Flags and colliders change at the call, whereas the scale follows over two
 * seconds, so the tests wait about 2.2 seconds before they read a final size. Creatures are
 * teleported by their transform, and a few steps then let physics report the contact.
 */
#include <cmath>

#include "object_world.h"
#include "objects/size/broken_plank.h"
#include "objects/size/change_player_size.h"
#include "objects/size/grow_flower.h"
#include "objects/size/mushroom.h"
#include "platform/physics/contact_recorder.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;
using brindle::BrokenPlank;
using brindle::ChangePlayerSize;
using brindle::GrowFlower;
using brindle::Mushroom;
using brindle::PlayerCollider;
using brindle::PlayerController;
using physics_test::ContactRecorder;

namespace {

class Size : public objects_test::ObjectWorld {
 protected:
  GameObject* player = nullptr;
  ChangePlayerSize* size = nullptr;

  // A level with the creature at `at` (floating unless there is ground) and its size controller.
  void level(Vec2 at, bool floating = true) {
    // The creature is created before the controller, and the closing step runs both once before a
    // test uses them.
    player = creature(at);
    if (floating) player->getComponent<Rigidbody2D>()->gravityScale = 0;
    size = engine.createObject("Size")->addComponent<ChangePlayerSize>();
    driver.step();
  }
  float scale() const { return player->transform().localScale().x; }
  // Hands the current size pointer to the mushroom, so level() has to come first.
  GameObject* mushroom(Vec2 at, bool grow, bool destroyOnTouch = false) {
    GameObject* o = area("Mushroom", at, {1, 1});
    o->addComponent<SpriteRenderer>();
    auto* m = o->addComponent<Mushroom>();
    m->changePlayerSize = size;
    m->isGrowMushroom = grow;
    m->destoryMushroom = destroyOnTouch;
    return o;
  }
  // A hidden mushroom has its sprite renderer switched off while the object itself lives on, so
  // this says nothing about its collider.
  static bool shown(GameObject* m) { return m->getComponent<SpriteRenderer>()->enabled(); }
};

TEST_F(Size, ShrinkAndGrowScaleTheCreatureOverTwoSecondsWithFlagsAndCollidersSetAtTheCall) {
  GameObject* gate = box("Gate", {5, 5});
  level({0, 0});
  // Filled in after the controller's first step and still honoured, because the list is used when
  // the shrink is called.
  size->toDecativeteColliders = {gate->getComponent<BoxCollider2D>()};
  size->ShrinkPlayer();
  EXPECT_TRUE(size->isPlayerShrink);
  EXPECT_FALSE(size->isPlayerGrownUp);
  EXPECT_FALSE(gate->getComponent<BoxCollider2D>()->enabled());
  driver.stepSeconds(1);
  // Halfway through the two seconds the scale is halfway from 1 to 0.7: 1 - 0.3 / 2 = 0.85.
  EXPECT_NEAR(scale(), 0.85f, 0.02f);
  driver.stepSeconds(1.2);
  EXPECT_NEAR(scale(), 0.7f, 0.01f);
  EXPECT_EQ(player->transform().localScale().y, scale());
  // The scaling writes a depth of 0; a later test checks that children of the creature cope with
  // it.
  EXPECT_EQ(player->transform().localScale().z, 0);

  size->GrowPlayer();
  EXPECT_FALSE(size->isPlayerShrink);
  EXPECT_TRUE(size->isPlayerGrownUp);
  driver.stepSeconds(2.2);
  EXPECT_NEAR(scale(), 1.7f, 0.01f);
  EXPECT_FALSE(gate->getComponent<BoxCollider2D>()->enabled());  // a grow does not switch them back
  // The routine is over: nothing writes the scale any more.
  player->transform().setLocalScale({1, 1, 1});
  // If the routine were still running, it would overwrite the scale of 1 set by hand within these
  // steps.
  driver.step(5);
  EXPECT_EQ(scale(), 1);
}

TEST_F(Size, SecondGrowStartsFromTheScaleReachedAndHasTheLastWord) {
  level({0, 0});
  size->GrowPlayer();
  driver.stepSeconds(1);
  const float reached = scale();
  // Half of the way from 1 to 1.7: 1 + 0.7 / 2 = 1.35.
  EXPECT_NEAR(reached, 1.35f, 0.02f);
  size->GrowPlayer();
  driver.step();
  // One step after the second call the scale must already exceed 1.35. A restart from 1 would show
  // here as a drop.
  EXPECT_GT(scale(), reached);
  driver.stepSeconds(2.2);
  EXPECT_NEAR(scale(), 1.7f, 0.01f);
}

TEST_F(Size, MushroomActsOnTheCreatureHidesAndGrowsBackOnlyAfterTheCreatureLeft) {
  level({-5, 0});
  GameObject* m = mushroom({0, 0}, false);
  // With a wait of one second, the checks after 0.9 s and after another 0.2 s lie on either side
  // of the regrowth.
  m->getComponent<Mushroom>()->waitTime = 1;
  // Another body hides it without changing the creature.
  GameObject* stone = box("Stone", {0, 0}, {0.3f, 0.3f}, RigidbodyType2D::Kinematic);
  driver.step(2);
  EXPECT_FALSE(shown(m));
  EXPECT_FALSE(size->isPlayerShrink);
  engine.destroy(stone);
  // Twice the waiting time, so a countdown started by the stone's departure would have ended by
  // now.
  driver.stepSeconds(2);
  EXPECT_FALSE(shown(m));  // no regrow without the creature

  player->transform().setPosition({0, 0});
  driver.step(2);
  EXPECT_TRUE(size->isPlayerShrink);
  EXPECT_TRUE(m->getComponent<BoxCollider2D>()->enabled());  // the collider stays on
  // The same margin with the creature inside: the countdown must begin at its leaving, not at its
  // touch.
  driver.stepSeconds(2);
  EXPECT_FALSE(shown(m));  // still inside: no regrow
  player->transform().setPosition({-5, 0});
  driver.stepSeconds(0.9);
  EXPECT_FALSE(shown(m));
  driver.stepSeconds(0.2);
  EXPECT_TRUE(shown(m));
}

TEST_F(Size, HiddenMushroomStillActsAndARegrowEnablesItsColliderAgain) {
  level({-5, 0});
  GameObject* grow = mushroom({0, 0}, true);
  GameObject* shrink = mushroom({0, 3}, false);
  // The shrink mushroom's own collider is on the list, so eating it switches off the very collider
  // it was touched by.
  size->toDecativeteColliders = {shrink->getComponent<BoxCollider2D>()};
  player->transform().setPosition({0, 3});
  driver.step(2);
  EXPECT_TRUE(size->isPlayerShrink);
  EXPECT_FALSE(shrink->getComponent<BoxCollider2D>()->enabled());
  player->transform().setPosition({0, 0});
  driver.step(2);
  EXPECT_TRUE(size->isPlayerGrownUp);
  EXPECT_FALSE(shown(grow));
  player->transform().setPosition({-5, 0});
  driver.step(2);
  player->transform().setPosition({0, 0});  // hidden, touched again: acts again
  driver.step(2);
  // The flag is still true from the earlier touches. Clearing it makes the next touch prove
  // itself, since only a new grow can set it again.
  size->isPlayerGrownUp = false;
  player->transform().setPosition({-5, 0});
  driver.step(2);
  player->transform().setPosition({0, 0});
  driver.step(2);
  EXPECT_TRUE(size->isPlayerGrownUp);
  // The shrink mushroom comes back with its collider although the shrink switched it off.
  driver.stepSeconds(3.2);
  EXPECT_TRUE(shown(shrink));
  EXPECT_TRUE(shrink->getComponent<BoxCollider2D>()->enabled());
}

TEST_F(Size, MushroomSetToBeDestroyedGoesAtAnyFirstTouch) {
  level({-5, 0});
  // Held by a Ref, which can be tested after the mushroom has been destroyed; a plain pointer
  // would dangle.
  Ref<GameObject> m = mushroom({0, 0}, true, true);
  box("Stone", {0, 0}, {0.3f, 0.3f}, RigidbodyType2D::Kinematic);
  driver.step(2);
  EXPECT_TRUE(!m);
  // The stone used the mushroom up, but only a creature's touch changes the size.
  EXPECT_FALSE(size->isPlayerGrownUp);
}

TEST_F(Size, AnyCreatureTouchingAMushroomScalesTheCreatureFoundFirst) {
  level({-5, 0});
  // Created after level() has already stepped the controller with the first creature. The second
  // one does the touching, yet the first one grows.
  GameObject* second = creature({-8, 0});
  second->getComponent<Rigidbody2D>()->gravityScale = 0;
  mushroom({0, 0}, true);
  driver.step();
  second->transform().setPosition({0, 0});
  driver.stepSeconds(2.2);
  EXPECT_NEAR(scale(), 1.7f, 0.01f);
  EXPECT_EQ(second->transform().localScale().x, 1);
}

TEST_F(Size, GrownCreatureBreaksAPlankAtOnceANormalOneRestsOnIt) {
  GameObject* broken = engine.createObject("Broken");
  // The broken version starts hidden, so that finding it active at the end proves the plank was
  // replaced.
  broken->setActive(false);
  Ref<GameObject> plank = box("Plank", {0, -1}, {6, 0.3f});
  plank->tag = "Ground";
  plank->addComponent<BrokenPlank>()->brokenPlank = broken;
  // Gravity stays on here: the creature has to fall onto the plank, whose top lies at -1 + 0.15 =
  // -0.85.
  level({0, 0.5f}, false);
  driver.stepSeconds(1);
  EXPECT_FALSE(!plank);
  EXPECT_TRUE(player->getComponent<PlayerController>()->isGrounded);

  size->GrowPlayer();  // the creature still looks small, but it counts as grown
  // Lifted off the plank so that it lands again and makes a new contact, this time counted as
  // grown.
  player->transform().setPosition({0, 1.5f});
  driver.stepSeconds(1);
  EXPECT_TRUE(!plank);
  EXPECT_TRUE(broken->activeSelf());
}

TEST_F(Size, GrowingOnTheGroundOrInsideAnAreaGivesNoNewReports) {
  GameObject* ground = box("Ground", {0, -1}, {10, 1});
  ground->tag = "Ground";
  GameObject* water = area("Water", {0, 0}, {4, 4});
  auto* seenByWater = water->addComponent<ContactRecorder>();
  level({0, 0}, false);
  auto* seenByCreature = player->addComponent<ContactRecorder>();
  driver.stepSeconds(1);
  ASSERT_TRUE(player->getComponent<PlayerController>()->isGrounded);
  ASSERT_EQ(seenByWater->events, (std::vector<std::string>{"trigger enter Player"}));
  // Drops the reports of the landing, so whatever is recorded from here on comes from the growing.
  seenByCreature->events.clear();
  size->GrowPlayer();
  driver.stepSeconds(2.5);
  EXPECT_NEAR(scale(), 1.7f, 0.01f);
  EXPECT_EQ(seenByWater->events, (std::vector<std::string>{"trigger enter Player"}));
  // The streamed front() is evaluated only if the expectation fails, that is, when the list has an
  // entry.
  EXPECT_TRUE(seenByCreature->events.empty()) << seenByCreature->events.front();
  EXPECT_TRUE(player->getComponent<PlayerController>()->isGrounded);
  // It rose with its size and still stands on the ground.
  EXPECT_NEAR(player->transform().position().y, -0.5f + 0.85f, 0.05f);
}

TEST_F(Size, ChildrenOfACreatureAtZeroDepthScaleStayFinite) {
  level({0, 0});
  GameObject* arrow = engine.createObject("Arrow", player);
  // Offset in depth as well, so the parent's zero depth scale takes part in the child's position.
  // A division by it would give an infinity or NaN.
  arrow->transform().setLocalPosition({0, 1, 1});
  size->GrowPlayer();
  driver.stepSeconds(2.2);
  EXPECT_EQ(player->transform().localScale().z, 0);
  const Vec3 at = arrow->transform().position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  // The local height of 1 times the parent's scale of 1.7.
  EXPECT_NEAR(at.y, 1.7f, 0.02f);
  EXPECT_TRUE(std::isfinite(arrow->transform().lossyScale().x));
}

TEST_F(Size, CreatureThatDiesAfterAShrinkIsResetWithTheSmallSize) {
  level({0, 0});
  size->ShrinkPlayer();
  driver.stepSeconds(2.2);
  player->getComponent<PlayerCollider>()->PlayerDied();
  // Long enough for the reset after the death; the dead flag must be clear again, while size and
  // shrink flag are kept.
  driver.stepSeconds(2);
  EXPECT_FALSE(player->getComponent<PlayerCollider>()->dead);
  EXPECT_NEAR(scale(), 0.7f, 0.01f);
  EXPECT_TRUE(size->isPlayerShrink);
}

TEST_F(Size, FlowerStartsGrowingWhenTheCreaturePasses) {
  level({-5, 0});
  GameObject* flower = area("Flower", {0, 0}, {1, 1});
  // Built while inactive: when the components come to life, the controller is named and the
  // animator already off, so whatever switches it on later is the flower.
  flower->setActive(false);
  auto* animator = flower->addComponent<Animator>();
  animator->controller = "Flower";
  animator->setEnabled(false);
  flower->addComponent<GrowFlower>();
  flower->setActive(true);
  // A body that is not the creature must leave the animator off.
  box("Stone", {0, 0}, {0.3f, 0.3f}, RigidbodyType2D::Kinematic);
  driver.step(3);
  EXPECT_FALSE(animator->enabled());
  player->transform().setPosition({0, 0});
  driver.step(3);
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(animator->isPlaying("Grow"));
}

// A grow mushroom switched on where the creature already rests grows it, whether the
// creature has just landed or its body has gone to sleep.
TEST_F(Size, MushroomSwitchedOnOverARestingCreatureGrowsIt) {
  // The creature starts with its underside at -0.5, exactly on the ground's top. A rest of 0.1 s
  // covers the fresh landing, 1.5 s the sleeping body.
  for (const double rested : {0.1, 1.5}) {
    SCOPED_TRACE(rested);
    GameObject* ground = box("Ground", {0, -1}, {20, 1});
    level({0, 0}, false);
    GameObject* grow = mushroom({0, 0}, true);
    grow->setActive(false);
    driver.stepSeconds(rested);
    ASSERT_FALSE(size->isPlayerGrownUp);
    grow->setActive(true);
    driver.step(3);
    EXPECT_TRUE(size->isPlayerGrownUp);
    // Clears the world for the next round, which builds its own creature and controller; leftovers
    // could be found in their place.
    for (GameObject* o : {ground, player, grow, &size->gameObject()}) engine.destroy(o);
    driver.step();
  }
}

}  // namespace
