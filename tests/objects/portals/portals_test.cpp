/*
 * Drives a creature or a crate through trigger areas and checks what each one does: teleporting,
 * holding, opening, fading or showing things. Most tests use gravity 0 and a set velocity, so the
 * moment of entry follows from distance and speed. The body must exist and one frame must have run
 * before the velocity is set, and stepUntil() then gives the game time at which an effect was
 * first seen. Later checks count from that time. A result of -1 means that the effect did not come
 * within the limit.
 */
#include "objects/object_room.h"
#include "objects/portals/activate_byh_collider.h"
#include "objects/portals/fade_away.h"
#include "objects/portals/key.h"
#include "objects/portals/leave_pile.h"
#include "objects/portals/open_door.h"
#include "objects/portals/pin_ball_effect.h"
#include "objects/portals/portal.h"
#include "objects/portals/portal_exit.h"
#include "objects/portals/sticky_leave.h"
#include "objects/portals/sticky_wall.h"
#include "objects/portals/visible_god.h"
#include "platform/render/animator.h"

using namespace eng;

namespace {

class Portals : public objects_test::ObjectRoom {
 protected:
  // Returns the behaviour, not the object, so that a test can set its fields directly; the object
  // is reached through gameObject().
  template <class Kind>
  Kind* area(const char* name, Vec2 at, Vec2 size) {
    return box(name, at, size, true)->template addComponent<Kind>();
  }
  GameObject* pushedBox(Vec2 at, Vec2 velocity) {
    GameObject* o = box("Crate", at, {0.8f, 0.8f});
    auto* body = o->addComponent<Rigidbody2D>();
    // Without gravity the crate keeps its height and crosses an area in a straight line. It is not
    // tagged "Player", so it shows which areas react to other bodies.
    body->gravityScale = 0;
    body->setVelocity(velocity);
    return o;
  }
  // Reads the material's colour. The renderer's own colour is a separate value, which the god test
  // reads instead.
  static float opacity(GameObject* o) { return o->getComponent<SpriteRenderer>()->material().color.a; }
};

TEST_F(Portals, PortalSendsTheCreatureAtRestAndTheExitDoesNotSendItBackUntilLeftAndEnteredAgain) {
  GameObject* player = creature({-3, 0}, 0);
  auto* a = area<brindle::Portal>("PortalA", {0, 0}, {1, 1});
  auto* b = area<brindle::Portal>("PortalB", {10, 0}, {1, 1});
  // The portals lead to each other, so without the exit area's guard the arrival in B would send
  // the creature straight back.
  a->destinationPortal = &b->gameObject();
  b->destinationPortal = &a->gameObject();
  a->playerController = b->playerController = player->getComponent<brindle::PlayerController>();
  auto* exit = area<brindle::PortalExit>("ExitB", {10, 0}, {4, 4});
  exit->portalCollider = b->gameObject().getComponent<BoxCollider2D>();
  driver.step();
  rb(player).setVelocity({5, 0});
  rb(player).setAngularVelocity(90);

  // Walking the 12 units from -3 to 9 at speed 5 would take 2.4 s, more than the limit, so only a
  // jump can pass.
  ASSERT_GT(stepUntil([&] { return player->transform().position().x > 9; }, 2), 0);
  EXPECT_EQ(player->transform().position().xy(), (Vec2{10, 0}));
  driver.step();
  EXPECT_EQ(rb(player).velocity(), (Vec2{0, 0}));
  EXPECT_EQ(rb(player).angularVelocity(), 0.0f);
  // B's trigger is off while the creature is in the exit area, which is what keeps it from firing
  // on arrival.
  EXPECT_FALSE(b->gameObject().getComponent<BoxCollider2D>()->enabled());
  // Resting inside B: nothing happens.
  driver.stepSeconds(1);
  EXPECT_NEAR(player->transform().position().x, 10.0f, 1e-4f);

  // Out of B's exit area, then back in: now B sends it to A.
  rb(player).setVelocity({6, 0});
  // The exit area ends at x = 12 and the creature is 0.5 from centre to edge, so it is fully out
  // beyond 12.5.
  ASSERT_GT(stepUntil([&] { return player->transform().position().x > 12.6f; }, 2), 0);
  driver.step(2);
  EXPECT_TRUE(b->gameObject().getComponent<BoxCollider2D>()->enabled());
  rb(player).setVelocity({-6, 0});
  ASSERT_GT(stepUntil([&] { return player->transform().position().x < 5; }, 2), 0);
  EXPECT_EQ(player->transform().position().xy(), (Vec2{0, 0}));
}

TEST_F(Portals, PortalWithoutDestinationStopsTheCreatureWhereItEntered) {
  GameObject* player = creature({-3, 0}, 0);
  auto* portal = area<brindle::Portal>("Portal", {0, 0}, {1, 1});
  portal->playerController = player->getComponent<brindle::PlayerController>();
  driver.step();
  rb(player).setVelocity({5, 0});
  driver.stepSeconds(1);
  // The boxes touch when the centres are 0.5 + 0.5 = 1 apart. The tolerance covers the distance
  // travelled in the frame of contact.
  EXPECT_NEAR(player->transform().position().x, -1.0f, 0.15f);
  EXPECT_EQ(rb(player).velocity(), (Vec2{0, 0}));
}

TEST_F(Portals, StickyWallHoldsTheCreatureAndItsLeaveAreaRestoresGravity) {
  for (bool negative : {false, true}) {
    SCOPED_TRACE(negative ? "negative gravity" : "normal gravity");
    GameObject* player = creature({-3, 0});
    auto* controller = player->getComponent<brindle::PlayerController>();
    GameObject* wallObject = box("Wall", {0, 0}, {1, 6});
    auto* wall = wallObject->addComponent<brindle::StickyWall>();
    auto* leave = area<brindle::StickyLeave>("Leave", {0, 0}, {3, 8});
    leave->negativeGravity = negative;
    driver.step();
    rb(player).setVelocity({8, 2});
    ASSERT_GT(stepUntil([&] { return wall->isSticky; }, 2), 0);
    driver.step();
    EXPECT_EQ(rb(player).gravityScale, 0.0f);
    const Vec3 held = player->transform().position();
    // Cleared by hand so that finding it true a second later shows that the wall sets it while it
    // holds the creature.
    controller->isGrounded = false;
    driver.stepSeconds(1);
    EXPECT_NEAR(player->transform().position().y, held.y, 1e-3f);
    EXPECT_NEAR(player->transform().position().x, held.x, 1e-3f);
    EXPECT_TRUE(controller->isGrounded);

    rb(player).setVelocity({-8, 0});
    ASSERT_GT(stepUntil([&] { return !wall->isSticky; }, 2), 0);
    // The creature came in with a scale of 1 in both rounds, so -0.5 must come from the leave
    // area's setting and not from a remembered value.
    EXPECT_EQ(rb(player).gravityScale, negative ? -0.5f : 1.0f);
    for (GameObject* o : {player, wallObject, &leave->gameObject()}) engine.destroy(o);
    driver.step();
  }
}

TEST_F(Portals, DoorOpensOnlyAfterTheCreatureWaitedOneSecondInside) {
  GameObject* door = box("Door", {0, 0}, {2, 2}, true);
  // Kept off while it is built, so that the animator wakes with its controller already set.
  door->setActive(false);
  door->addComponent<brindle::OpenDoor>();
  door->addComponent<Animator>()->controller = "Door";
  engine.createObject("Panel", door);
  door->setActive(true);
  GameObject* player = creature({-3, 0}, 0);
  driver.step();
  // Through the area in 0.4 s: the wait it started finds the creature gone.
  rb(player).setVelocity({10, 0});
  // The creature enters after about 0.15 s, so the 1 s wait has run out by now, with the creature
  // long past the door.
  driver.stepSeconds(1.5);
  EXPECT_EQ(door->getComponent<Animator>()->currentState(), "Closed");

  rb(player).setVelocity({-10, 0});
  const double entered = stepUntil([&] { return player->transform().position().x < 1.5f; }, 2);
  rb(player).setVelocity({0, 0});
  // Placed in the middle and stopped, so it is certainly still inside when the new wait ends.
  player->transform().setPosition({0, 0});
  stepUntil([&] { return engine.time().time > entered + 0.9; });
  EXPECT_EQ(door->getComponent<Animator>()->currentState(), "Closed");
  const double opened = stepUntil([&] { return door->getComponent<Animator>()->currentState() == "Open"; }, 1);
  EXPECT_NEAR(opened - entered, 1.0, 0.05);
}

TEST_F(Portals, KeyOpensTheWayAtOnceWhileLockAndJailFadeOutOverASecond) {
  GameObject* jail = box("Jail", {4, 0}, {1, 4});
  GameObject* lock = box("Lock", {4, 3}, {1, 1});
  // The start colour is not white, so a red of 1.0 after the pickup can only have been written by
  // the key.
  for (GameObject* o : {jail, lock}) o->getComponent<SpriteRenderer>()->material().color = {0.2f, 0.5f, 0.7f, 1};
  auto* key = area<brindle::Key>("Key", {0, 0}, {1, 1});
  key->jail = jail;
  key->locket = lock;
  GameObject* player = creature({-2, 0}, 0);
  driver.step();
  rb(player).setVelocity({5, 0});
  const double taken = stepUntil([&] { return !jail->getComponent<BoxCollider2D>()->enabled(); }, 2);
  ASSERT_GT(taken, 0);
  EXPECT_FALSE(key->gameObject().getComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(jail->getComponent<SpriteRenderer>()->material().color.r, 1.0f);  // forced to white
  EXPECT_GT(opacity(jail), 0.9f);
  driver.stepSeconds(0.5);
  // The fade is linear over one second, so half the time leaves half the opacity.
  EXPECT_NEAR(opacity(jail), 0.5f, 0.05f);
  EXPECT_NEAR(opacity(lock), 0.5f, 0.05f);
  driver.stepSeconds(0.6);
  // The value for t = 1 is never written: the last is a frame short of it.
  EXPECT_GT(opacity(lock), 0.0f);
  EXPECT_LT(opacity(lock), 0.03f);
  // A solid jail, whose near face is at 3.5, would have stopped the creature's centre at 3.
  EXPECT_GT(player->transform().position().x, 4.5f);  // straight through the jail
}

TEST_F(Portals, FadesStartedTogetherBothRunAndTheLaterOneShowsUntilItEnds) {
  GameObject* foliage = box("Foliage", {0, 0}, {2, 2}, true);
  foliage->addComponent<brindle::FadeAway>();
  GameObject* player = creature({-2, 0}, 0);
  driver.step();
  rb(player).setVelocity({10, 0});  // in and out within 0.4 s
  const double in = stepUntil([&] { return opacity(foliage) < 1; }, 1);
  const double out = stepUntil([&] { return player->transform().position().x > 1.5f; }, 1);
  ASSERT_GT(in, 0);
  // The exit must follow within 0.5 s, so that the fade out is still running when the fade in
  // starts and the two overlap.
  ASSERT_LT(out - in, 0.5);
  driver.step();
  const float fadeInStart = opacity(foliage);
  // Well below 1, so the fade in picks up from a partly faded state and does not jump back to full
  // opacity.
  EXPECT_LT(fadeInStart, 0.8f);
  driver.stepSeconds(0.5);
  // The fade back in, started last, writes last in every frame.
  EXPECT_GT(opacity(foliage), fadeInStart);
  driver.stepSeconds(1.0);
  EXPECT_GT(opacity(foliage), 0.97f);
  EXPECT_LT(opacity(foliage), 1.0f);
  // A box leaving the area makes it fade back in too.
  foliage->getComponent<SpriteRenderer>()->material().color.a = 0.2f;
  pushedBox({0, 0}, {6, 0});
  driver.stepSeconds(1.5);
  EXPECT_GT(opacity(foliage), 0.95f);
}

TEST_F(Portals, PinBallLightIsHiddenUntilAnythingEntersAndStaysOn) {
  GameObject* light = box("Light", {0, 0}, {1, 1});
  // The light's own box is solid and lies over the sensor; left on, it would stop the crate.
  light->getComponent<BoxCollider2D>()->setEnabled(false);
  GameObject* sensor = engine.createObject("Sensor", light);
  auto* trigger = sensor->addComponent<BoxCollider2D>();
  trigger->size = {1, 1};
  trigger->isTrigger = true;
  auto* pinball = sensor->addComponent<brindle::PinBallEffect>();
  // Has no sprite on itself and no parent, so the second crate exercises an entry with nothing to
  // show.
  GameObject* bare = engine.createObject("Bare");
  bare->transform().setPosition({0, 5});
  auto* bareTrigger = bare->addComponent<BoxCollider2D>();
  bareTrigger->isTrigger = true;
  bare->addComponent<brindle::PinBallEffect>();
  driver.step();
  auto* sprite = light->getComponent<SpriteRenderer>();
  EXPECT_EQ(pinball->spriteRenderer, sprite);  // the nearest ancestor's
  EXPECT_FALSE(sprite->enabled());
  pushedBox({-2, 0}, {5, 0});
  pushedBox({-2, 5}, {5, 0});
  // By now the crate is far beyond the sensor, so the light has stayed on after the body left.
  driver.stepSeconds(1.5);
  EXPECT_TRUE(sprite->enabled());
  EXPECT_TRUE(pinball->isActive);
}

TEST_F(Portals, ActivationLeafPileAndGodReactToTheCreature) {
  GameObject* hidden = engine.createObject("Hidden");
  hidden->setActive(false);
  area<brindle::ActivateByhCollider>("Switch", {0, 0}, {1, 2})->toActivateObject = hidden;
  GameObject* leaves = engine.createObject("Leaves");
  leaves->setActive(false);
  auto* pile = area<brindle::LeavePile>("Pile", {3, 0}, {1, 2});
  pile->leaveParticle = leaves;
  GameObject* godObject = box("God", {0, 8}, {2, 2});
  auto* godSprite = godObject->getComponent<SpriteRenderer>();
  godSprite->color = {1, 1, 1, 0};
  godSprite->setEnabled(false);
  auto* god = area<brindle::VisibleGod>("GodArea", {6, 0}, {1, 2});
  god->god = godSprite;
  Ref<brindle::LeavePile> pileRef = pile;
  GameObject* player = creature({-2, 0}, 0);
  driver.step();
  rb(player).setVelocity({10, 0});
  // The centre touches the pile's area at x = 2 and the god's at x = 5, so the pile was entered
  // about 0.3 s before this time.
  const double atGod = stepUntil([&] { return god->fadeIn; }, 2);
  ASSERT_GT(atGod, 0);
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_TRUE(leaves->activeSelf());
  EXPECT_FALSE(pile->gameObject().getComponent<SpriteRenderer>()->enabled());
  EXPECT_TRUE(godSprite->enabled());
  driver.stepSeconds(1.0);
  EXPECT_NEAR(godSprite->color.a, 0.5f, 0.03f);
  driver.stepSeconds(1.1);
  // Full opacity is reached exactly here, unlike the key's fade, which stops a frame short of its
  // end.
  EXPECT_EQ(godSprite->color.a, 1.0f);
  // The pile removes itself 6 s after the entry; its object stays.
  GameObject* pileObject = &pile->gameObject();
  // Since the pile was entered, about 0.3 + 1.0 + 1.1 + 3.5 = 5.9 s have passed after this step,
  // just under its 6 s; the next half second takes it past.
  driver.stepSeconds(3.5);
  EXPECT_TRUE(pileRef);
  driver.stepSeconds(0.5);
  EXPECT_FALSE(pileRef);
  EXPECT_FALSE(pileObject->isDestroyed());
}

}  // namespace
