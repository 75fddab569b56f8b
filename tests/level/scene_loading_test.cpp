// Moving between scenes: the loading screen's fixed wait, next level, restart, level
// buttons and quitting; and the scenes of the build list themselves.
#include <gtest/gtest.h>

#include "frontend/placeholder_screen.h"
#include "level/button_controller.h"
#include "level/game_manager.h"
#include "level/level_information.h"
#include "level/loading_screen.h"
#include "level/player_controller.h"
#include "level/star_calculation.h"
#include "level/stars_broken.h"
#include "level_test_support.h"
#include "multiplayer/mulitplayer_match_statistic.h"
#include "platform/core/scene_file.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "progress/save_load_manager.h"
#include "services/ad_manager.h"
#include "support/succeeded.h"

namespace {

using brindle::ButtonController;
using level_test::GameRun;

TEST(SceneLoading, NextLevelWaitsTwoSecondsBehindTheLoadingImage) {
  GameRun run;
  run.load("Level_1");
  auto* buttons = run.engine().findObjectOfType<ButtonController>();
  eng::GameObject* image = buttons->loading->image.get();
  ASSERT_NE(image, nullptr);
  EXPECT_FALSE(image->activeSelf());
  // Game time is read before the request so that the whole wait is measured. The loop below steps
  // until the active scene is no longer index 13, Level_1, and gives up after 5 seconds, so a load
  // that never comes fails the name check instead of hanging.
  const double start = run.engine().time().time;
  buttons->loadNextLevel();
  // The image has to be up as soon as the call returns, before any frame is stepped.
  EXPECT_TRUE(image->activeSelf());
  EXPECT_TRUE(buttons->loading->isLoading());
  while (run.engine().activeSceneIndex() == 13 && run.engine().time().time - start < 5) run.driver().step();
  const double waited = run.engine().time().time - start;
  EXPECT_EQ(run.engine().activeSceneName(), "Level_2");
  EXPECT_GE(waited, 2);
  // The scene can change only on a stepped frame, so the wait may run slightly past two seconds;
  // the upper limit leaves room for that.
  EXPECT_LT(waited, 2.1);
}

TEST(SceneLoading, NextLevelFromTheLastLevelLoadsWhatFollowsInTheBuildOrder) {
  GameRun run;
  run.load("Level_60");
  ASSERT_EQ(run.engine().activeSceneIndex(), 72);
  // The test makes its own buttons and loading screen and assigns no image, so the load has to
  // work without one. Level_60 is at index 72, so the next scene is index 73, End_Factory,
  // although it is no level.
  eng::GameObject* hud = run.engine().createObject("Hud");
  auto* buttons = hud->addComponent<ButtonController>();
  buttons->loading = hud->addComponent<brindle::LoadingScreen>();
  buttons->loadNextLevel();
  run.driver().stepSeconds(2.2);
  EXPECT_EQ(run.engine().activeSceneName(), "End_Factory");
}

TEST(SceneLoading, RestartStartsTheLevelFromScratch) {
  GameRun run;
  run.load("Level_2");
  auto* controller = run.engine().findObjectOfType<brindle::PlayerController>();
  // The shot count and the stars are moved off their starting values first; otherwise the checks
  // for 0 shots and 3 stars would pass even if nothing had been reloaded.
  controller->shoots = 4;
  run.engine().findObjectOfType<brindle::StarsBroken>()->DropStar();
  run.engine().findObjectOfType<ButtonController>()->RestartLevelWinCanvas();
  run.driver().step(2);
  EXPECT_EQ(run.engine().activeSceneName(), "Level_2");
  // The controller found earlier belonged to the scene that was left, so it is looked up again
  // rather than reused.
  EXPECT_EQ(run.engine().findObjectOfType<brindle::PlayerController>()->shoots, 0);
  EXPECT_EQ(run.engine().findObjectOfType<brindle::StarsBroken>()->counter, 3);
}

TEST(SceneLoading, ALevelButtonPassesTheIndexBeforeItsScene) {
  GameRun run;
  run.load("Level_1");
  // Level n sits at build index 12 + n, and loadLevel opens the scene one past its argument. For
  // Level_3 the argument is 12 + 3 - 1 = 14 and the scene opened is 15. One step is enough, as
  // this way has no two-second wait.
  run.engine().findObjectOfType<ButtonController>()->loadLevel(12 + 3 - 1);
  run.driver().step();
  EXPECT_EQ(run.engine().activeSceneName(), "Level_3");
}

TEST(SceneLoading, QuitEndsTheRunAndWritesTheSave) {
  GameRun run;
  run.load("Level_1");
  run.engine().findObjectOfType<ButtonController>()->ExitGame();
  EXPECT_TRUE(run.engine().quitRequested());
  // ExitGame is checked for raising the request; the test then ends the run itself before reading
  // the save. No level was won, so the file must equal the fresh record.
  run.engine().quit();
  EXPECT_EQ(level_test::readFile(run.saveFile()), level_test::nrbfFixture("player_fresh.dat"));
}

TEST(SceneLoading, ASceneWithoutARewardButtonLeavesTheReferenceEmpty) {
  GameRun run;
  run.load("StartScreen");
  auto* buttons = run.engine().createObject("Buttons")->addComponent<ButtonController>();
  // The ad is marked ready so that the call below has a reason to show the button. With no button
  // in the scene it must leave the reference empty and not fail, while the ready check still
  // answers true.
  run.engine().createObject("Ads")->addComponent<brindle::AdManager>()->rewardedAdRdy = true;
  buttons->SetRewardADButtonActive();
  EXPECT_EQ(buttons->RewardVideoAdd.get(), nullptr);
  EXPECT_TRUE(buttons->CheckIfRewardVideoIsReady());
}

TEST(Scenes, EveryBuildIndexLoadsAndTheListHasItsFixedPlaces) {
  GameRun run;
  const auto& names = run.engine().buildList().names;
  // Stops the test if the list is short, because the lookups below go up to index 74.
  ASSERT_GE(names.size(), 75u);
  const std::pair<int, const char*> fixed[] = {
      {0, "StartScreen"},      {1, "LevelSelect"},        {2, "Intro"},
      {3, "MultiplayerSetup"}, {9, "MultiplayerLevel_0"}, {12, "MultiplayerLevel_3"},
      {13, "Level_1"},         {72, "Level_60"},          {73, "End_Factory"},
      {74, "End_Gods"}};
  for (auto [index, name] : fixed) EXPECT_EQ(names[static_cast<std::size_t>(index)], name);
  // The levels must be contiguous, from Level_1 at 13 to Level_60 at 72, since the index
  // arithmetic for level buttons depends on it.
  for (int n = 1; n <= 60; ++n) EXPECT_EQ(names[static_cast<std::size_t>(12 + n)], "Level_" + std::to_string(n));
  for (int index = 0; index <= 74; ++index) {
    EXPECT_TRUE(testing_support::succeeded(run.engine().loadSceneNow(index))) << names[static_cast<std::size_t>(index)];
    // One frame is run in each scene, so a scene must survive a step as well as load.
    run.driver().step();
    // The long-lived managers are there however the run started.
    EXPECT_NE(brindle::GameManager::gameManager.get(), nullptr) << index;
    EXPECT_NE(brindle::SaveLoadManager::saveLoadManager.get(), nullptr) << index;
    EXPECT_NE(brindle::MulitplayerMatchStatistic::mulitplayerMatchStatistic.get(), nullptr) << index;
  }
}

TEST(Scenes, EveryBuiltLevelHoldsWhatALevelNeedsAndHasAWinningReplay) {
  GameRun run;
  int built = 0;
  for (int n = 1; n <= 60; ++n) {
    const std::string name = "Level_" + std::to_string(n);
    run.load(name);
    auto* level = run.engine().findObjectOfType<brindle::LevelInformation>();
    ASSERT_NE(level, nullptr) << name << " is not a level";
    ++built;
    EXPECT_EQ(level->levelNumber, n) << name;
    EXPECT_TRUE(level->isSinglePlayer) << name;
    EXPECT_EQ(run.engine().findObjectsOfType<brindle::PlayerController>().size(), 1u) << name;
    EXPECT_NE(run.engine().findObjectOfType<brindle::StarCalculation>(), nullptr) << name;
    EXPECT_NE(run.engine().findObjectOfType<ButtonController>(), nullptr) << name;
    EXPECT_NE(run.engine().findObjectOfType<brindle::AdManager>(), nullptr) << name;
    EXPECT_NE(run.engine().findWithTag("Finish"), nullptr) << name;
    // Only the file's existence is checked here. The replay test plays whatever the folder holds
    // and would not notice a level whose replay is absent, so the two tests are needed together.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(BRINDLE_REPLAYS) / (name + ".replay"))) << name;
  }
  EXPECT_EQ(built, 60);
}

TEST(Scenes, APlaceholderSaysSoAndLeadsOnWithAPress) {
  GameRun run;
  run.load("Placeholder_4");
  EXPECT_TRUE(run.engine().log().contains("Placeholder_4 is not built yet; press to go on to LevelSelect"));
  run.driver().click({100, 100});
  run.driver().step(2);
  EXPECT_EQ(run.engine().activeSceneName(), "LevelSelect");
  // The click has already left the placeholder, so it is loaded again to try the Return key from
  // the same starting point.
  run.load("Placeholder_4");
  run.driver().keyDown(eng::Key::Return);
  run.driver().step(2);
  EXPECT_EQ(run.engine().activeSceneName(), "LevelSelect");
}

// The road a new player takes: the start screen's play button opens the level select
// behind the loading image, and the first level's button goes through the story.
TEST(Scenes, TheStartScreenLeadsThroughTheLevelSelectToTheFirstLevel) {
  GameRun run;
  eng::Engine& engine = run.engine();
  // The scene is given as its build index in text; "0" is StartScreen.
  ASSERT_TRUE(testing_support::succeeded(run.driver().loadScene("0")));
  run.driver().step();
  ASSERT_EQ(engine.activeSceneName(), "StartScreen");
  eng::GameObject* titleObject = engine.find("StartScreen/StartPanel/Title");
  ASSERT_NE(titleObject, nullptr);
  auto* title = titleObject->getComponent<eng::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Brindle");
  EXPECT_EQ(title->font, "CabinSketch-Bold.ttf");

  // Clicks the centre of the control's rectangle on screen: one at x 100 and 40 wide is clicked at
  // x 120. A failed ASSERT in here leaves only the lambda, so the test carries on and later checks
  // may fail as a consequence.
  auto press = [&](const char* path) {
    eng::GameObject* control = engine.find(path);
    ASSERT_NE(control, nullptr) << path;
    auto placement = eng::placementOf(*control, engine.screenWidth(), engine.screenHeight());
    ASSERT_TRUE(placement.has_value()) << path;
    const eng::UiRect r = placement->screen();
    run.driver().click({r.x + r.width / 2, r.y + r.height / 2});
    run.driver().step();
  };
  press("StartScreen/StartPanel/StartButton");
  EXPECT_NE(engine.find("StartScreen/Loading/LoadingImage"), nullptr);
  // The extra tenth of a second carries the run past the end of the wait, so the new scene is
  // active when it is checked.
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
  ASSERT_EQ(engine.activeSceneName(), "LevelSelect");
  press("LevelSelect/Chapter1/Level1");
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
  ASSERT_EQ(engine.activeSceneName(), "Intro");
  press("Messages/IntroButton");
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
  EXPECT_EQ(engine.activeSceneName(), "Level_1");
}

// A load that cannot happen must not leave the player behind a loading image that no
// click gets past.
TEST(SceneLoading, AFailedLoadHidesTheLoadingImageAndLetsThePlayerGoOn) {
  GameRun run;
  run.load("Level_1");
  auto* buttons = run.engine().findObjectOfType<ButtonController>();
  eng::GameObject* image = buttons->loading->image.get();
  ASSERT_NE(image, nullptr);
  // Cleared so that the count below sees only lines logged by the failed load.
  run.engine().log().clear();
  buttons->loading->loadAsyncScene("NoSuchScene");
  // The unknown name is not refused at once: the image goes up as for a good load, and is taken
  // down only after the wait.
  EXPECT_TRUE(image->activeSelf());
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
  EXPECT_FALSE(image->activeSelf());
  EXPECT_FALSE(buttons->loading->isLoading());
  EXPECT_EQ(run.engine().activeSceneName(), "Level_1");
  const auto& lines = run.engine().log().lines();
  // Exactly one line may name the scene, so a load retried or reported on every frame would fail
  // here.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("NoSuchScene") != std::string::npos; }),
            1);
  // The same loading screen must accept a new request after the failure, which shows that no
  // loading state was left behind.
  buttons->loadNextLevel();
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
  EXPECT_EQ(run.engine().activeSceneName(), "Level_2");
}

}  // namespace
