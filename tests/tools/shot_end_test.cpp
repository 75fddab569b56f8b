// The solver follows a shot until the creature has truly come to rest: still for a second,
// on ground that neither moves nor has anything pending (a lid burning away), and gives up
// 20 s after the shot; a resting place against a tall wall is reported.
#include <gtest/gtest.h>

#include "../support/temp_dir.h"
#include "level_solver.h"

namespace {

const std::string kScenes = std::string(BRINDLE_TEST_FIXTURES) + "/scenes/";

enum class End { Won, Rested, Limit };

struct Case {
  const char* scene;
  End end;
  std::vector<std::string> walls;  // beside the resting creature
  const char* why;
};

TEST(ShotEnd, TheShotEndsOnlyOnceNothingCanMoveTheCreatureAnyMore) {
  const Case cases[] = {
      {"Solver_Rest.json", End::Rested, {}, "flat floor: at rest a second after it lands"},
      {"Solver_Lid.json", End::Rested, {}, "an unlit creature lies on the lid for good"},
      {"Solver_BurningLid.json", End::Won, {}, "the lid it rests on burns away and it drops into the finish"},
      {"Solver_Slope.json", End::Won, {}, "sliding left it is ready all the way down into the finish"},
      {"Solver_Lift.json", End::Limit, {}, "a lift moving for ever never lets it rest"},
      {"Solver_Slider.json", End::Limit, {}, "a smooth platform slides to and fro under a creature that keeps still"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    testing_support::TempDir scratch;
    solver::LevelSolver level(BRINDLE_SOURCE_ASSETS, scratch.path(), kScenes + c.scene);
    std::string error;
    // A hop straight up, hardly off the ground.
    const std::optional<solver::Shot> hop = level.firstShot(90, 1, error);
    ASSERT_TRUE(hop) << error;
    const long release = hop->aimFrame + 6 + hop->holdFrames;
    const solver::ShotResult r = level.play({*hop});
    EXPECT_FALSE(r.died);
    EXPECT_EQ(r.won, c.end == End::Won) << c.why;
    switch (c.end) {
      case End::Won:
        EXPECT_EQ(r.leaves, 3);
        break;
      case End::Rested:
        EXPECT_GE(r.endFrame - release, solver::kRestFrames) << c.why;
        EXPECT_LT(r.endFrame - release, 4 * solver::kRestFrames) << c.why;
        EXPECT_NE(r.restPixel.x, 0) << "a resting place is given";
        break;
      case End::Limit:
        EXPECT_EQ(r.endFrame, release + solver::kShotFrameLimit) << c.why;
        EXPECT_EQ(r.restPixel.x, 0) << "no resting place";
        break;
    }
  }
}

TEST(ShotEnd, ReportsATallWallBesideTheRestingCreatureButNotALowStep) {
  // The creature stands between the room's wall and a low step, touching both, and hops.
  testing_support::TempDir scratch;
  solver::LevelSolver level(BRINDLE_SOURCE_ASSETS, scratch.path(), kScenes + "Solver_Wall.json");
  std::string error;
  std::optional<solver::Shot> hop = level.firstShot(90, 1, error);
  ASSERT_TRUE(hop) << error;
  const solver::ShotResult r = level.play({*hop});
  ASSERT_FALSE(r.won);
  EXPECT_NEAR(r.restWorld.x, -8.295, 0.05) << "it lands where it stood";
  ASSERT_EQ(r.walls.size(), 1u);
  EXPECT_EQ(r.walls[0].wall, "WallLeft");
  EXPECT_NEAR(r.walls[0].height, 11, 1e-3);
}

}  // namespace
