// The last shot's path stays as faint dots until the next shot, on a real level played with
// the pointer and W (Level_26: two shots, the first coming to rest on a sticky wall).
#include "level/shot_path.h"

#include <gtest/gtest.h>

#include <string>

#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"

namespace {

using eng::Vec2;

class ShotPathOnALevel : public ::testing::Test {
 protected:
  void start(int shotPathOn) {
    if (shotPathOn >= 0) run.engine().prefs().setInt("ShotPathOn", shotPathOn);
    run.load("Level_26");
    controller = run.driver().get<brindle::PlayerController>();
    path = run.driver().get<brindle::ShotPath>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(path, nullptr);
  }
  void until(double time) {
    while (run.engine().time().time < time - 1e-9) run.driver().step();
  }
  // Aims at the pointer and holds W from `down` to `up` (seconds of game time).
  void shoot(Vec2 pointer, double at, double down, double up) {
    until(at);
    run.driver().pointer(pointer);
    until(down);
    run.driver().keyDown(eng::Key::W);
    until(up);
    launchedFrom = controller->transform().position().xy();
    run.driver().keyUp(eng::Key::W);
    run.driver().step();
  }
  int dotObjects() {
    int n = 0;
    for (auto* sprite : run.engine().findObjectsOfType<eng::SpriteRenderer>())
      n += sprite->gameObject().name == "ShotPathDot";
    return n;
  }

  level_test::GameRun run;
  brindle::PlayerController* controller = nullptr;
  brindle::ShotPath* path = nullptr;
  Vec2 launchedFrom;
};

TEST_F(ShotPathOnALevel, TheDotsOfTheLastShotStayUntilTheNextShot) {
  start(-1);  // the preference unset: on
  until(1.0);
  EXPECT_EQ(path->dotCount(), 0) << "no dots before the first shot";
  shoot({381, 237}, 0.30, 0.50, 1.65);
  until(4.2);
  const std::vector<Vec2> first = path->dotPositions();
  ASSERT_GT(first.size(), 5u);
  EXPECT_LT((first.front() - launchedFrom).length(), 0.01f) << "the path starts where the shot did";
  for (std::size_t i = 1; i < first.size(); ++i) {
    // Laid while flying, one spacing apart (a frame's flight may overshoot it a little).
    const float gap = (first[i] - first[i - 1]).length();
    EXPECT_GE(gap, path->dotSpacing - 1e-4f) << i;
    EXPECT_LT(gap, path->dotSpacing + 0.5f) << i;
  }
  EXPECT_EQ(dotObjects(), static_cast<int>(first.size()));
  // At rest, and while the next shot is aimed, the dots stay.
  until(5.0);
  EXPECT_EQ(path->dotPositions(), first);

  shoot({959, 489}, 4.30, 4.50, 5.10);
  run.driver().step();
  const std::vector<Vec2> second = path->dotPositions();
  ASSERT_FALSE(second.empty());
  EXPECT_LT((second.front() - launchedFrom).length(), 0.01f) << "the next shot starts a new path";
  EXPECT_LT(second.size(), first.size());
  EXPECT_EQ(dotObjects(), static_cast<int>(second.size())) << "the old dots are gone";
}

TEST_F(ShotPathOnALevel, ThePlayerCanTurnTheDotsOff) {
  start(0);
  shoot({381, 237}, 0.30, 0.50, 1.65);
  until(4.2);
  EXPECT_EQ(path->dotCount(), 0);
  EXPECT_EQ(dotObjects(), 0);
  EXPECT_EQ(controller->shoots, 1);
}

}  // namespace
