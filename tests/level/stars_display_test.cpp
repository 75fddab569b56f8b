// The in-level stars of a real level: the star the next shot would break is marked while
// the shots go by, and the display leaves the screen to the win panel at the win.
#include "level/stars_display.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/headless_run.h"
#include "level/player_controller.h"
#include "level/stars_broken.h"
#include "level_test_support.h"

namespace {

using level_test::GameRun;

TEST(StarsDisplay, TheStarTheNextShotWouldBreakTremblesOverItsWarningAndOnlyThatOne) {
  GameRun run;
  run.load("Level_1");  // one extra shot
  auto* controller = run.engine().findObjectOfType<brindle::PlayerController>();
  auto* stars = run.engine().findObjectOfType<brindle::StarsBroken>();
  auto* display = run.engine().findObjectOfType<brindle::StarsDisplay>();
  ASSERT_TRUE(controller && stars && display);
  // Shots taken so far, and the star marked before the next one (-1: none).
  struct Case {
    int shoots, marked;
  };
  const Case cases[] = {{0, -1}, {1, -1}, {2, 2}, {3, -1}, {4, 1}, {5, -1}, {6, 0}, {7, -1}, {9, -1}};
  for (Case c : cases) {
    SCOPED_TRACE(std::to_string(c.shoots) + " shots");
    controller->shoots = c.shoots;
    stars->CheckStars(c.shoots);  // as the shot control does after each shot
    bool trembled = false;
    for (int frame = 0; frame < 30; ++frame) {
      run.driver().step();
      if (c.marked >= 0)
        trembled = trembled ||
                   std::abs(stars->starsImage[static_cast<std::size_t>(c.marked)]->transform().localRotation()) > 5;
    }
    EXPECT_EQ(display->markedStar(), c.marked);
    for (int i = 0; i < 3; ++i) {
      eng::GameObject* star = stars->starsImage[static_cast<std::size_t>(i)].get();
      eng::GameObject* warning = star->transform().find("Warning");
      ASSERT_NE(warning, nullptr);
      EXPECT_EQ(warning->activeSelf(), i == c.marked) << "star " << i;
      if (i != c.marked) {
        EXPECT_EQ(star->transform().localRotation(), 0) << "star " << i;
      }
    }
    if (c.marked >= 0) {
      EXPECT_TRUE(trembled);
      EXPECT_TRUE(stars->starsImage[static_cast<std::size_t>(c.marked)]->activeSelf()) << "marked but already broken";
    }
  }
  EXPECT_EQ(stars->counter, 0);
}

TEST(StarsDisplay, AtTheWinTheInLevelStarsLeaveTheScreen) {
  GameRun run;
  auto replay = eng::loadReplayFile(std::filesystem::path(BRINDLE_REPLAYS) / "Level_1.replay");
  ASSERT_TRUE(replay.ok()) << replay.message();
  eng::ReplayPlayer player(replay->events);
  run.load("Level_1");
  auto* stars = run.engine().findObjectOfType<brindle::StarsBroken>();
  ASSERT_NE(stars, nullptr);
  eng::GameObject* display = &stars->gameObject();
  bool shownUntilTheWin = true;
  for (int frame = 0; frame < 60 * 12 && !player.finished(); ++frame) {
    app::runReplayFrame(run.engine(), player);
    const bool won = level_test::logIndex(run.engine().log(), "StarCalculation: LevelIndex:") >= 0;
    if (!won) shownUntilTheWin = shownUntilTheWin && display->activeInHierarchy();
  }
  run.driver().step(2);
  ASSERT_GE(level_test::logIndex(run.engine().log(), "StarCalculation: LevelIndex:"), 0);
  EXPECT_TRUE(shownUntilTheWin);
  EXPECT_FALSE(display->activeInHierarchy());
}

}  // namespace
