// The factory's ending plays as a short scene: the hall stands, blows up and is gone, flowers
// grow where it stood, and the creature moves all the while; nothing stands still.
#include <gtest/gtest.h>

#include <cmath>

#include "../level/level_test_support.h"

namespace {

using level_test::GameRun;

struct Frame {
  bool factory, explosion;
  int flowers;
  float flowerHeight, creatureX, creatureY;
};

Frame frameOf(GameRun& run) {
  eng::GameObject* end = run.engine().find("End");
  Frame f{};
  f.factory = end->transform().find("Factory")->activeSelf();
  f.explosion = end->transform().find("Explosion")->activeSelf();
  for (eng::GameObject* child : end->transform().children())
    if (child->name.rfind("Flower", 0) == 0 && child->activeSelf()) {
      ++f.flowers;
      f.flowerHeight = std::max(f.flowerHeight, child->transform().localScale().y);
    }
  const eng::Vec3 creature = end->transform().find("Creature")->transform().localPosition();
  f.creatureX = creature.x;
  f.creatureY = creature.y;
  return f;
}

TEST(EndFactoryScene, TheFactoryStandsBlowsUpAndFlowersGrowInItsPlaceWhileTheCreatureMoves) {
  GameRun run;
  run.load("End_Factory");
  run.driver().stepSeconds(0.2);
  const Frame start = frameOf(run);
  EXPECT_TRUE(start.factory);
  EXPECT_FALSE(start.explosion);
  EXPECT_EQ(start.flowers, 0);

  run.driver().stepSeconds(1.4);  // 1.6 s in: the blast
  const Frame blast = frameOf(run);
  EXPECT_FALSE(blast.factory);
  EXPECT_TRUE(blast.explosion);
  EXPECT_NE(blast.creatureX, start.creatureX) << "the creature never ran up";

  run.driver().stepSeconds(2.4);  // 4 s in: the blast is over, the flowers stand
  const Frame flowers = frameOf(run);
  EXPECT_FALSE(flowers.factory);
  EXPECT_FALSE(flowers.explosion);
  EXPECT_EQ(flowers.flowers, 6);
  EXPECT_GT(flowers.flowerHeight, 0.9f);

  // Still moving later on: the creature hops.
  float lowest = flowers.creatureY, highest = flowers.creatureY;
  for (int frame = 0; frame < 60; ++frame) {
    run.driver().step();
    lowest = std::min(lowest, frameOf(run).creatureY);
    highest = std::max(highest, frameOf(run).creatureY);
  }
  EXPECT_GT(highest - lowest, 20.0f);
  EXPECT_EQ(run.engine().activeSceneName(), "End_Factory");
}

}  // namespace
