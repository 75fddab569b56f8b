// The creature's body in the game's own levels and in small arenas built in code: ground,
// death and reset, the signed win test and the win sequence.
#include "level/player_collider.h"

#include <gtest/gtest.h>

#include "level/button_controller.h"
#include "level/game_manager.h"
#include "level/level_information.h"
#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/particle_system.h"
#include "platform/storage/preferences.h"
#include "progress/save_load_manager.h"
#include "services/ad_manager.h"

namespace {

using brindle::PlayerCollider;
using brindle::PlayerController;
using level_test::GameRun;

// Plain pointers to the parts of one creature. object() goes through body, so the empty Creature{}
// that the fixtures start with must be filled in SetUp before anything calls it.
struct Creature {
  PlayerCollider* body;
  PlayerController* controller;
  eng::Rigidbody2D* rigidbody;
  eng::GameObject* object() const { return &body->gameObject(); }
};

// Takes the controller and the rigidbody from the collider's own references, not from a second
// search. The found collider is dereferenced at once, so a level with a creature in it must be
// loaded first.
Creature creatureOf(GameRun& run) {
  auto* body = run.engine().findObjectOfType<PlayerCollider>();
  return {body, body->playerController.get(), body->playerRigb.get()};
}

// The box is centred on the given point and size is its full width and height: a box at y -1 with
// height 1 has its top at -0.5. It is solid unless trigger is passed.
eng::GameObject* addBox(GameRun& run, const char* name, const char* tag, eng::Vec2 at, eng::Vec2 size,
                        bool trigger = false) {
  eng::GameObject* object = run.engine().createObject(name);
  object->tag = tag;
  object->transform().setPosition(at);
  auto* box = object->addComponent<eng::BoxCollider2D>();
  box->size = size;
  box->isTrigger = trigger;
  return object;
}

// A creature built in code over nothing but what each test adds.
Creature addCreature(GameRun& run, eng::Vec2 at) {
  eng::GameObject* object = run.engine().createObject("Creature");
  object->tag = "Player";
  object->transform().setPosition(at);
  auto* rigidbody = object->addComponent<eng::Rigidbody2D>();
  object->addComponent<eng::BoxCollider2D>()->size = {0.8f, 0.8f};
  auto* controller = object->addComponent<PlayerController>();
  auto* body = object->addComponent<PlayerCollider>();
  // No level is loaded to fill these references, so they are set by hand before the first frame is
  // stepped.
  body->playerController = controller;
  body->player = object;
  return {body, controller, rigidbody};
}

TEST(CreatureGround, LeavingTheGroundIntoFreeAirClearsGroundedAndLandingSetsIt) {
  GameRun run;
  run.load("Level_1");
  Creature c = creatureOf(run);
  run.driver().stepSeconds(0.5);
  ASSERT_TRUE(c.controller->isGrounded);
  // The upward speed is given once and gravity stays on, so the same run shows the take-off after
  // 0.2 seconds and the landing within the next two.
  c.rigidbody->setVelocity({0, 6});
  run.driver().stepSeconds(0.2);
  EXPECT_FALSE(c.controller->isGrounded);
  run.driver().stepSeconds(2);
  EXPECT_TRUE(c.controller->isGrounded);
}

TEST(CreatureGround, GroundEndingWhileAWallIsStillTouchedKeepsTheCreatureGrounded) {
  GameRun run;
  // The ground's top is at -0.5 and the wall's right face at -2.0. A 0.8 wide creature at (-1.6,
  // -0.1) therefore starts just touching both.
  eng::GameObject* ground = addBox(run, "Ground", "Ground", {0, -1}, {10, 1});
  addBox(run, "Wall", "Untagged", {-2.2f, 1}, {0.4f, 5});
  Creature c = addCreature(run, {-1.6f, -0.1f});
  for (int i = 0; i < 30; ++i) {
    // Pushes against the wall on each frame and keeps the vertical speed, so that gravity can
    // still settle the creature on the ground.
    c.rigidbody->setVelocity({-1, c.rigidbody->velocity().y});
    run.driver().step();
  }
  ASSERT_TRUE(c.controller->isGrounded);
  // Only the ground goes away. The push to the left goes on, so the wall contact outlives the
  // ground contact.
  run.engine().destroy(ground);
  c.rigidbody->setVelocity({-1, 0});
  run.driver().step(2);
  EXPECT_TRUE(c.controller->isGrounded);
}

TEST(CreatureGround, ATriggerTaggedGroundInMidAirDoesNotGround) {
  GameRun run;
  addBox(run, "Zone", "Ground", {0, 0}, {4, 4}, true);
  Creature c = addCreature(run, {0, 0});
  // Without gravity the creature hangs in the middle of the zone for the whole half second. The
  // flag is cleared first, so a true value afterwards could come only from the zone.
  c.rigidbody->gravityScale = 0;
  c.controller->isGrounded = false;
  run.driver().stepSeconds(0.5);
  EXPECT_FALSE(c.controller->isGrounded);
}

TEST(CreatureLook, TheDeathBurstFadesFromThePlayersColourToBlack) {
  GameRun run;
  // Written before the level loads, so that the colour is in place when the creature builds its
  // gradient.
  run.engine().prefs().setInt("PlayerColor", 4);
  run.load("Level_1");
  Creature c = creatureOf(run);
  const eng::Color green = brindle::GameManager::gameManager->playerColor[4];
  const eng::Gradient& g = c.body->gradient;
  ASSERT_EQ(g.colorKeys().size(), 2u);
  EXPECT_EQ(g.colorKeys()[0].color, green);
  EXPECT_EQ(g.colorKeys()[0].time, 0);
  EXPECT_EQ(g.colorKeys()[1].color, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(g.colorKeys()[1].time, 0.8f);
  ASSERT_EQ(g.alphaKeys().size(), 2u);
  // Alpha is 1 at both keys: the burst darkens and does not turn transparent.
  EXPECT_EQ(g.alphaKeys()[0].alpha, 1);
  EXPECT_EQ(g.alphaKeys()[1].alpha, 1);
  // The burst of a death takes it as its start colour.
  c.body->PlayerDied();
  auto* burst = c.body->deathParticel->getComponentInChildren<eng::ParticleSystem>(true);
  ASSERT_NE(burst, nullptr);
  // Samples both colour keys, the middle between them and a time after the last key, so the whole
  // curve is compared and not just its ends.
  for (float t : {0.0f, 0.4f, 0.8f, 1.0f}) EXPECT_EQ(burst->startColor.evaluate(t), g.evaluate(t)) << t;
}

// Drops the creature onto the thorns and hands each test the state right after the death. Times in
// the tests count from diedAt.
class CreatureDeath : public ::testing::Test {
 protected:
  void SetUp() override {
    run.load("Level_4");  // thorns tagged "Enemy" lie between the start and the finish
    c = creatureOf(run);
    // Read before the creature is moved, because this is the place the reset has to return it to.
    start = c.object()->transform().position();
    c.controller->shoots = 2;
    c.object()->transform().setPosition({-0.5f, -2.6f});
    c.rigidbody->setVelocity({0, -3});
    // Stops in the frame in which the death shows, so diedAt is at most about a frame late. Sixty
    // frames without a death fail the set-up.
    for (int i = 0; i < 60 && !c.body->dead; ++i) run.driver().step();
    ASSERT_TRUE(c.body->dead);
    diedAt = run.engine().time().time;
  }
  // The argument counts from the death, not from the previous call: stepUntil(0.5) and then
  // stepUntil(1.6) runs 1.1 seconds more. The small tolerance keeps rounding in the clock from
  // adding a frame.
  void stepUntil(double sinceDeath) {
    while (run.engine().time().time - diedAt < sinceDeath - 1e-9) run.driver().step();
  }

  GameRun run;
  Creature c{};
  eng::Vec3 start;
  double diedAt = 0;
};

TEST_F(CreatureDeath, ADeathBlocksAndHidesTheCreatureAndPutsItBackAfterOneAndAHalfSeconds) {
  EXPECT_TRUE(c.controller->isShootBlocked);
  EXPECT_FALSE(c.controller->isGrounded);
  EXPECT_FALSE(c.body->playerCollider->enabled());
  EXPECT_NE(c.body->deathParticel.get(), nullptr);
  // The body's type and velocity are checked one frame after the death, unlike the flags above.
  run.driver().step();
  EXPECT_EQ(c.rigidbody->bodyType, eng::RigidbodyType2D::Kinematic);
  EXPECT_EQ(c.rigidbody->velocity(), (eng::Vec2{0, 0}));

  stepUntil(1.45);
  EXPECT_TRUE(c.body->dead);
  // Together with the check at 1.45 this brackets the reset at 1.5 seconds, with two frames of
  // slack.
  stepUntil(1.5 + 2 * eng::HeadlessDriver::kFrameTime);
  EXPECT_FALSE(c.body->dead);
  EXPECT_FALSE(c.controller->isShootBlocked);
  EXPECT_TRUE(c.body->playerCollider->enabled());
  EXPECT_EQ(c.rigidbody->bodyType, eng::RigidbodyType2D::Dynamic);
  EXPECT_EQ(c.body->deathParticel.get(), nullptr);
  EXPECT_NEAR(c.object()->transform().position().x, start.x, 0.05);
  EXPECT_EQ(c.controller->shoots, 2);  // shots are not refunded
}

TEST_F(CreatureDeath, AnotherEnemyContactWhileDeadStartsNoSecondReset) {
  stepUntil(0.5);
  eng::GameObject* thorns = run.engine().find("Thorns");
  ASSERT_NE(thorns, nullptr);
  eng::Collision2D contact;
  contact.gameObject = thorns;
  // Called directly, because the creature's collider is off while it is dead and physics would
  // report no contact.
  c.body->OnCollisionEnter2D(contact);
  stepUntil(1.6);
  ASSERT_FALSE(c.body->dead);
  // A second reset begun at 0.5 would fall due at 2.0. Moving the creature away at 1.6 and looking
  // at 2.2 would show it, as the creature would be back at its start.
  c.object()->transform().setPosition({2, 2});
  stepUntil(2.2);
  EXPECT_NEAR(c.object()->transform().position().x, 2, 0.05);
}

// Places the creature inside Level_1's finish with its gravity off and a fixed velocity.
class CreatureFinish : public ::testing::Test {
 protected:
  void SetUp() override {
    run.load("Level_1");
    c = creatureOf(run);
    c.rigidbody->gravityScale = 0;
  }
  void enterFinish(eng::Vec2 velocity) {
    c.object()->transform().setPosition({2.5f, -2.95f});
    c.rigidbody->setVelocity(velocity);
    run.driver().step(2);
  }
  GameRun run;
  Creature c{};
};

TEST_F(CreatureFinish, SlidingLeftOrFallingWinsAtOnce) {
  // The speed of 5 is far above the limit of 0.1, but its sign is negative. The win test compares
  // signed values, so this counts as slow.
  enterFinish({-5, 0});
  EXPECT_TRUE(c.body->isWin);
}

TEST_F(CreatureFinish, FallingWinsAtOnce) {
  c.object()->transform().setPosition({3, -2.5f});
  c.rigidbody->setVelocity({0, -2});
  run.driver().step(2);
  EXPECT_TRUE(c.body->isWin);
}

TEST_F(CreatureFinish, MovingRightFasterThanATenthWaitsUntilItSlows) {
  enterFinish({0.5f, 0});
  // At 0.5 units a second these frames move the creature by only a few hundredths of a unit, so it
  // is still inside the finish when it slows down.
  run.driver().step(5);
  EXPECT_FALSE(c.body->isWin);
  c.rigidbody->setVelocity({0.1f, 0});  // 0.1f widened is a little over 0.1
  run.driver().step(2);
  EXPECT_FALSE(c.body->isWin);
  c.rigidbody->setVelocity({0.05f, 0});
  run.driver().step(2);
  EXPECT_TRUE(c.body->isWin);
}

TEST_F(CreatureFinish, TheWinSequenceRunsOnceInItsOrder) {
  run.driver().step(5);  // the rewarded video loads
  // The buttons are fetched before the win, which switches them off.
  eng::GameObject* restart = run.engine().findWithTag("RestartButton");
  eng::GameObject* home = run.engine().findWithTag("HomeButton");
  eng::GameObject* reward = run.engine().findWithTag("RewardVideoButton");
  ASSERT_TRUE(restart && home && reward);
  auto* buttons = run.engine().findObjectOfType<brindle::ButtonController>();
  ASSERT_TRUE(run.engine().findObjectOfType<brindle::AdManager>()->rewardedAdRdy);
  // Clears the lines from loading, so the positions and counts below belong to the win alone.
  run.engine().log().clear();

  enterFinish({0, 0});
  ASSERT_TRUE(c.body->isWin);
  const eng::Log& log = run.engine().log();
  const int rating = level_test::logIndex(log, "StarCalculation: LevelIndex: 13 / BonusShoots: 1");
  const int saved = level_test::logIndex(log, "SaveLoadManager: Save Data");
  const int score = level_test::logIndex(log, "score:3");
  // Only the first index needs a check against zero. The other two must be greater than it, so a
  // missing line fails there as well.
  ASSERT_GE(rating, 0);
  EXPECT_GT(saved, rating);
  EXPECT_GT(score, saved);
  EXPECT_EQ(level_test::readFile(run.saveFile()), level_test::nrbfFixture("player_one_win.dat"));

  EXPECT_TRUE(c.controller->isShootBlocked);
  EXPECT_FALSE(restart->activeSelf());
  EXPECT_FALSE(home->activeSelf());
  // Shown because a video was ready, then hidden again: three leaves cannot become four.
  EXPECT_EQ(buttons->RewardVideoAdd.get(), reward);
  EXPECT_FALSE(reward->activeSelf());
  EXPECT_EQ(run.engine().findObjectOfType<brindle::AdManager>()->reachedLeaves, 3);

  // Keeps the creature at rest in the finish for another second, where a win that could repeat
  // would write a second save line.
  c.rigidbody->setVelocity({0, 0});
  run.driver().stepSeconds(1);
  EXPECT_EQ(level_test::logCount(log, "SaveLoadManager: Save Data"), 1);
}

TEST_F(CreatureFinish, AWinOutsideTheSixtyLevelsSavesNothingAndSaysWhy) {
  // The first number past the last level. It is changed before the creature enters the finish,
  // since the win reads it.
  run.engine().findObjectOfType<brindle::LevelInformation>()->levelNumber = 61;
  enterFinish({0, 0});
  ASSERT_TRUE(c.body->isWin);
  EXPECT_FALSE(std::filesystem::exists(run.saveFile()));
  EXPECT_TRUE(run.engine().log().contains("PlayerCollider: not saved: level number 61 is outside 1 to 60"));
  EXPECT_EQ(brindle::SaveLoadManager::saveLoadManager->finishedLevel[61], 0);
}

TEST_F(CreatureFinish, ShotsDecideTheLeavesThatAreSaved) {
  c.controller->shoots = 4;  // three over the one extra shot: two leaves
  enterFinish({0, 0});
  ASSERT_TRUE(c.body->isWin);
  auto* save = brindle::SaveLoadManager::saveLoadManager.get();
  // The two arrays count differently: for level 1 the stars are at index 0, the finished mark at
  // index 1.
  EXPECT_EQ(save->starsLevel[0], 2);
  EXPECT_EQ(save->finishedLevel[1], 1);
}

}  // namespace
