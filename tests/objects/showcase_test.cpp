/*
 * Plays the three showcase scenes headless and checks that their objects work together. Each room
 * test loads its scene through the fixture, which also looks up the player, then moves the player
 * onto the objects in question, lets game time pass and reads the resulting state. Waiting times
 * matter, because effects such as a shrink or a fall onto the finish need seconds to complete. The
 * first test only inspects the order of the build list.
 */
#include <algorithm>

#include "object_world.h"
#include "objects/hazards/car.h"
#include "objects/hazards/sawmill.h"
#include "objects/hazards/spike_ball.h"
#include "objects/hazards/stamp_particel.h"
#include "objects/lasers/deactivate_laser.h"
#include "objects/lasers/laser_button.h"
#include "objects/size/change_player_size.h"
#include "platform/physics/collider_2d.h"
#include "progress/save_load_manager.h"
#include "support/succeeded.h"

using namespace eng;
using brindle::ChangePlayerSize;
using brindle::PlayerCollider;

namespace {

// The showcase rooms as a designer or player meets them: loaded from the build list, run
// headless, with every object of the group at work.
class Showcase : public objects_test::ObjectWorld {
 protected:
  // Has to run before placePlayer(), since player is null until the scene has been searched for
  // its tag.
  void load(const char* name) {
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene(name)));
    ASSERT_EQ(engine.activeSceneName(), name);
    player = engine.findWithTag("Player");
    ASSERT_NE(player, nullptr);
  }
  // Clears the velocity too, so that speed gathered at the old place does not carry the player off
  // the new one.
  void placePlayer(Vec2 at) {
    player->transform().setPosition(at);
    player->getComponent<Rigidbody2D>()->setVelocity({0, 0});
  }
  GameObject* player = nullptr;
};

TEST_F(Showcase, ShowcasesComeAfterTheFixedBuildIndexes) {
  const auto& names = engine.buildList().names;
  for (const char* name : {"Showcase_Hazards", "Showcase_Lasers", "Showcase_Size"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(engine.buildList().indexOf(name), 74);
  }
  EXPECT_EQ(engine.buildList().indexOf("End_Gods"), 74);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Showcase_Size"), 1);
}

TEST_F(Showcase, HazardsRoomKeepsEveryHazardBusy) {
  load("Showcase_Hazards");
  // The creature waits out of harm's way.
  player->getComponent<Rigidbody2D>()->simulated = false;
  // These flags latch: the states they watch can come and go between steps, so a look at the end
  // of the run could miss them.
  bool dustSeen = false, sawTurned = false, carGone = false;
  int mostBalls = 0;
  GameObject* dust = engine.findObjectOfType<brindle::StampParticel>()->particel.get();
  ASSERT_NE(dust, nullptr);
  auto* saw = engine.find("Saw")->getComponent<brindle::Sawmill>();
  const float spin = saw->revSpeed;
  // A Ref turns false once its object is destroyed, which is how the loop notices that the car has
  // gone.
  Ref<GameObject> firstCar;
  bool carSeen = false;
  while (now() < 12) {
    driver.step();
    dustSeen = dustSeen || (dust && dust->activeSelf());
    sawTurned = sawTurned || saw->revSpeed != spin;
    // Only the first car found is followed. Taking a newer one in a later step would hide the end
    // of the first.
    if (!carSeen)
      if (auto* car = engine.findObjectOfType<brindle::Car>()) {
        firstCar = &car->gameObject();
        carSeen = true;
      }
    carGone = carGone || (carSeen && !firstCar);
    // Keeps the highest number of balls alive at the same moment, not the number spawned in all.
    mostBalls = std::max(mostBalls, static_cast<int>(engine.findObjectsOfType<brindle::SpikeBall>().size()));
  }
  EXPECT_TRUE(dustSeen);
  EXPECT_TRUE(sawTurned);
  EXPECT_TRUE(carGone);
  EXPECT_GE(mostBalls, 2);
}

TEST_F(Showcase, LasersRoomLeverRemovesTheGateLaserAndTheSwitchBlinks) {
  load("Showcase_Lasers");
  auto* blink = engine.find("BlinkSwitch")->getComponent<brindle::DeactivateLaser>();
  driver.stepSeconds(0.5);
  Ref<GameObject> gate = engine.find("GateLaser");
  ASSERT_TRUE(gate);
  // Compared with one later sample, so the wait below has to cover an odd number of switches;
  // after an even number the state would look unchanged.
  const bool blinkState = blink->isLaserActive;
  placePlayer(engine.find("Lever")->transform().position().xy() + Vec2{0, 0.3f});
  driver.stepSeconds(2.5);
  EXPECT_FALSE(gate);
  EXPECT_FALSE(engine.find("Lever")->getComponent<brindle::LaserButton>()->isObstacleActive);
  EXPECT_NE(blink->isLaserActive, blinkState);
}

TEST_F(Showcase, SizeRoomShrinkOpensTheGateGrowBreaksTheBridgeAndTheWinSavesNothing) {
  load("Showcase_Size");
  auto* size = engine.findObjectOfType<ChangePlayerSize>();
  ASSERT_NE(size, nullptr);
  brindle::SaveLoadManager* save = brindle::SaveLoadManager::saveLoadManager.get();
  ASSERT_NE(save, nullptr);
  // Copies taken before the win, to compare with the save data at the end.
  const auto finishedBefore = save->finishedLevel;
  const auto starsBefore = save->starsLevel;
  driver.step(5);
  placePlayer(engine.find("ShrinkMushroom")->transform().position().xy());
  driver.stepSeconds(2.5);
  EXPECT_NEAR(player->transform().localScale().x, 0.7f, 0.01f);
  EXPECT_FALSE(engine.find("Gate")->getComponent<Collider2D>()->enabled());

  placePlayer(engine.find("GrowMushroom")->transform().position().xy());
  // Half a second is enough here: the grown flag is set at the touch, while the scale is still on
  // its way.
  driver.stepSeconds(0.5);
  EXPECT_TRUE(size->isPlayerGrownUp);
  placePlayer({4, -2.5f});  // onto the bridge over the finish
  // Leaves time for the whole chain: the plank breaks, the player drops through and reaches the
  // finish below.
  driver.stepSeconds(4);
  EXPECT_EQ(engine.find("Bridge/Plank"), nullptr);
  EXPECT_TRUE(engine.find("Bridge/Broken")->activeSelf());
  EXPECT_TRUE(player->getComponent<PlayerCollider>()->isWin);
  // The room's level number is 0: the win opens and rates nothing.
  EXPECT_EQ(save->finishedLevel, finishedBefore);
  EXPECT_EQ(save->starsLevel, starsBefore);
}

}  // namespace
