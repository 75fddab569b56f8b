/*
 * Drops, pushes and teleports small bodies into each other and checks what the contact handlers of
 * the hazards do. Bodies are placed a short way apart, the driver runs long enough for them to
 * meet, and the outcome is read from the log, from component state or from a Ref that turns false
 * once its object is destroyed. Timed effects are checked on both sides of their due time.
 * Positions matter throughout, because several cases share one world and must not touch each
 * other.
 */
#include "object_world.h"
#include "objects/hazards/block.h"
#include "objects/hazards/box_spawner.h"
#include "objects/hazards/cambino.h"
#include "objects/hazards/spike_ball.h"
#include "objects/hazards/stamp_particel.h"
#include "objects/hazards/toxic_drop.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/collision_2d.h"

using namespace eng;
using brindle::Block;
using brindle::BoxSpawner;
using brindle::Cambino;
using brindle::PlayerCollider;
using brindle::SpikeBall;
using brindle::StampParticel;
using brindle::toxicDrop;

namespace {

class Contacts : public objects_test::ObjectWorld {
 protected:
  // A round body of radius 0.25 with default gravity, so it falls from where it is placed. The
  // caller adds the hazard component under test.
  GameObject* ball(const char* name, Vec2 at) {
    GameObject* o = engine.createObject(name);
    o->transform().setPosition(at);
    o->addComponent<Rigidbody2D>();
    o->addComponent<CircleCollider2D>()->radius = 0.25f;
    return o;
  }
};

TEST_F(Contacts, SpikeBallIsGoneAtItsFirstHitOfThePlayerOrAnEnemyAndSurvivesOtherContacts) {
  struct Case {
    const char* tag;
    bool gone;
  };
  for (const Case c : {Case{"Player", true}, Case{"Enemy", true}, Case{"Ground", false}}) {
    SCOPED_TRACE(c.tag);
    // The "Spike Hit" line of an earlier row would otherwise still be there when the "Ground" row
    // expects none.
    engine.log().clear();
    // The floor's top is at y = 0.5 and the ball's lowest point starts at 1.25, so it falls 0.75
    // before the contact.
    GameObject* floor = box("Floor", {0, 0}, {4, 1});
    floor->tag = c.tag;
    Ref<GameObject> spike = ball("Spike", {0, 1.5f});
    spike->addComponent<SpikeBall>();
    driver.stepSeconds(1);
    EXPECT_EQ(!spike, c.gone);
    EXPECT_EQ(engine.log().contains("Spike Hit"), c.gone);
    // The floor and a surviving spike must go before the next row, which builds its own pair in
    // the same place.
    engine.destroy(floor);
    engine.destroy(spike.get());
    driver.step();
  }
}

// Three drops fall side by side at x = 0, 5 and -5, one each for the creature, the solid ground
// and an area. The ground reaches from x = -10 to 10 and lies below all three.
TEST_F(Contacts, DropPutsOutABurningCreatureAndIsGoneAfterAnyFirstContact) {
  box("Ground", {0, -1}, {20, 1});
  GameObject* player = creature({0, 0});
  auto* body = player->getComponent<PlayerCollider>();
  body->isOnFire = true;
  GameObject* flame = engine.createObject("Flame", player);
  flame->tag = "PlayerFire";
  Ref<GameObject> onCreature = ball("Drop", {0, 2});
  onCreature->addComponent<toxicDrop>();
  Ref<GameObject> onGround = ball("Drop", {5, 1});
  onGround->addComponent<toxicDrop>();
  // This area reaches from y = -1 to 1 while the ground's top is at -0.5, so the drop coming from
  // y = 3 meets the area first.
  area("Area", {-5, 0}, {2, 2});
  Ref<GameObject> intoArea = ball("Drop", {-5, 3});
  intoArea->addComponent<toxicDrop>();
  driver.stepSeconds(1.5);
  EXPECT_FALSE(body->isOnFire);
  EXPECT_FALSE(flame->activeSelf());
  EXPECT_TRUE(!onCreature);
  EXPECT_TRUE(!onGround);
  EXPECT_TRUE(!intoArea);
}

TEST_F(Contacts, DropOnACreatureThatIsNotBurningStillGoesAndNeedsNoFlame) {
  box("Ground", {0, -1}, {20, 1});
  GameObject* player = creature({0, 0});
  Ref<GameObject> drop = ball("Drop", {0, 2});
  drop->addComponent<toxicDrop>();
  driver.stepSeconds(1.5);
  EXPECT_TRUE(!drop);
  EXPECT_FALSE(player->getComponent<PlayerCollider>()->isOnFire);
}

TEST_F(Contacts, BlockLogsEveryAreaItEntersAndVanishesWithItsParentInTheFinish) {
  area("Water", {-4, -1}, {2, 2}, "Water");
  area("Finish", {4, -1}, {2, 2}, "Finish");
  // The body sits on the parent, while the collider and the Block sit on a child. The Refs below
  // hold the parents, so the check on "Done" fails if just the child is removed.
  auto crate = [&](const char* name, Vec2 at) {
    GameObject* parent = engine.createObject(name);
    parent->transform().setPosition(at);
    parent->addComponent<Rigidbody2D>();
    GameObject* part = engine.createObject("Part", parent);
    part->addComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    part->addComponent<Block>();
    return parent;
  };
  Ref<GameObject> wet = crate("Wet", {-4, 2});
  Ref<GameObject> done = crate("Done", {4, 2});
  driver.stepSeconds(1);
  EXPECT_FALSE(!wet);
  EXPECT_TRUE(!done);
  const auto& lines = engine.log().lines();
  std::vector<std::string> blockLines;
  for (const auto& l : lines)
    if (l.rfind("Hit Block", 0) == 0 || l == "Water" || l == "Finish") blockLines.push_back(l);
  // The "Hit Block" prefix also matches "Hit Block2", so the single line counted next is one of
  // these five.
  EXPECT_EQ(blockLines.size(), 5u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Hit Block2"), 1);
}

TEST_F(Contacts, CambinoSnapsBackAtTheHitAndAgainASecondLaterForEachHit) {
  GameObject* target = box("Cambino", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  target->getComponent<Rigidbody2D>()->gravityScale = 0;
  auto* cambino = target->addComponent<Cambino>();
  GameObject* player = creature({-3, 0});
  player->getComponent<Rigidbody2D>()->gravityScale = 0;
  driver.step();
  player->getComponent<Rigidbody2D>()->setVelocity({10, 0});
  ASSERT_TRUE(stepUntil([&] { return cambino->isInvoking("ResetCambino"); }, 2));
  // Checked in the same frame in which the reset is found pending, so this is the immediate snap
  // back and not the timed one.
  EXPECT_EQ(target->transform().position().xy(), (Vec2{0, 0}));
  EXPECT_EQ(target->getComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0}));
  // Pushed away later: the timed reset puts it back once more.
  engine.destroy(player);
  driver.step();
  // The target already stands at its start, so it has to be moved away and set in motion for the
  // timed reset to show. With the player destroyed, no further hit can schedule another one.
  target->transform().setPosition({2, 2});
  target->getComponent<Rigidbody2D>()->setVelocity({1, 1});
  ASSERT_TRUE(stepUntil([&] { return !cambino->isInvoking("ResetCambino"); }, 1.5));
  EXPECT_EQ(target->transform().position().xy(), (Vec2{0, 0}));
  EXPECT_EQ(target->getComponent<Rigidbody2D>()->velocity(), (Vec2{0, 0}));

  cambino->stopCambino();
  EXPECT_FALSE(target->getComponent<Rigidbody2D>()->simulated);
}

TEST_F(Contacts, TwoHitsWithinASecondEachScheduleTheirOwnReset) {
  GameObject* target = box("Cambino", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
  target->getComponent<Rigidbody2D>()->gravityScale = 0;
  auto* cambino = target->addComponent<Cambino>();
  GameObject* player = engine.createObject("Player");
  player->tag = "Player";
  driver.step();
  Collision2D hit;
  hit.gameObject = player;
  cambino->OnCollisionEnter2D(hit);
  driver.stepSeconds(0.5);
  cambino->OnCollisionEnter2D(hit);
  driver.stepSeconds(0.6);  // the first reset has run
  target->transform().setPosition({3, 0});
  driver.stepSeconds(0.1);
  EXPECT_EQ(target->transform().position().x, 3);
  driver.stepSeconds(0.4);  // the second one puts it back again
  EXPECT_EQ(target->transform().position().xy(), (Vec2{0, 0}));
}

// The untagged box enters first, while the "Enemy" box waits at y = 3, well clear of the area that
// ends at y = 0.5. Each move is followed by a few steps so that physics can notice the overlap.
TEST_F(Contacts, StampDustShowsWhileAnEnemyOverlapsItsArea) {
  GameObject* dust = engine.createObject("Dust");
  dust->setActive(false);
  area("Stamp", {0, 0}, {2, 1})->addComponent<StampParticel>()->particel = dust;
  GameObject* stranger = box("Stranger", {0, 3}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  GameObject* stamper = box("Stamper", {0, 3}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  stamper->tag = "Enemy";
  stranger->transform().setPosition({0.5f, 0});
  driver.step(3);
  EXPECT_FALSE(dust->activeSelf());  // only an "Enemy" switches it
  stamper->transform().setPosition({0, 0});
  driver.step(3);
  EXPECT_TRUE(dust->activeSelf());
  stamper->transform().setPosition({0, 3});
  driver.step(3);
  EXPECT_FALSE(dust->activeSelf());
}

TEST_F(Contacts, SpaceDropsOneRandomBoxThatIsGoneTenSecondsLater) {
  GameObject* crate = engine.createObject("Crate");
  // Kept far below the spawn range of y = 3 to 5, so the original cannot pass for a copy in the
  // position check.
  crate->transform().setPosition({0, -50});
  engine.createObject("Spawner")->addComponent<BoxSpawner>()->box = crate;
  driver.step();
  ASSERT_EQ(engine.rootObjects().size(), 2u);
  driver.keyDown(Key::Space);
  driver.step();
  driver.keyUp(Key::Space);
  driver.step();
  auto roots = engine.rootObjects();
  ASSERT_EQ(roots.size(), 3u);
  // Takes the newest object to be last among the roots.
  Ref<GameObject> copy = roots.back();
  const Vec3 at = copy->transform().position();
  const Vec3 scale = copy->transform().localScale();
  EXPECT_TRUE(at.x >= -7 && at.x <= 7 && at.y >= 3 && at.y <= 5 && at.z == 0) << at.x << "," << at.y;
  EXPECT_TRUE(scale.x >= 0.5f && scale.x <= 1.5f && scale.y >= 0.5f && scale.y <= 1.5f && scale.z == 0);
  EXPECT_NE(scale.x, scale.y);  // two independent draws
  // The two waits add up to 10.1 s, which brackets the ten-second lifetime: still there just
  // before it, gone just after.
  driver.stepSeconds(9.8);
  EXPECT_FALSE(!copy);
  driver.stepSeconds(0.3);
  EXPECT_TRUE(!copy);
}

}  // namespace
