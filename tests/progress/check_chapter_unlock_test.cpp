/*
 * Checks the gate on the win screen that holds the player back at a chapter's last level until
 * enough leaves are collected. The fixture builds an engine with the game's managers and a win
 * screen by hand, writes leaves straight into the save record, and calls the gate's check. The
 * outcome is read from which of the two buttons and the score text are active. Further tests load
 * the gate from scene files, once calling the check themselves and once playing a level until its
 * win sequence has done it.
 */
#include "progress/check_chapter_unlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../support/temp_dir.h"
#include "level/game_manager.h"
#include "level/level_information.h"
#include "level/level_test_support.h"
#include "level/player_collider.h"
#include "platform/core/engine.h"
#include "platform/core/headless_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "progress/level_manager.h"
#include "progress/save_load_manager.h"
#include "support/succeeded.h"

namespace {

using brindle::CheckChapterUnlock;
using brindle::SaveLoadManager;

// The win screen of one level: its next-level button, the inactive look-alike and the
// score text (both hidden), with the long-lived managers of a run that has a save record.
class ChapterGateTest : public ::testing::Test {
 protected:
  // Declared before the engine, so it is destroyed after it: the engine's configuration points
  // into this directory.
  testing_support::TempDir dir;
  std::unique_ptr<eng::Engine> engine;
  SaveLoadManager* save = nullptr;
  CheckChapterUnlock* gate = nullptr;
  eng::GameObject* nextButton = nullptr;
  eng::GameObject* dummyButton = nullptr;
  eng::GameObject* scoreObject = nullptr;
  eng::Text* scoreText = nullptr;

  void SetUp() override { restart(); }

  // Destroys the old engine before making the new one, so the two never exist side by side. The
  // button, text and gate pointers are stale from here until winScreenOf sets them again.
  void restart() {
    engine.reset();
    engine = std::make_unique<eng::Engine>(level_test::gameConfig(dir.path()));
    eng::GameObject* managers = engine->createObject("GameManagers");
    managers->addComponent<brindle::GameManager>();
    save = managers->addComponent<SaveLoadManager>();
  }

  // Expects a freshly started engine, since each call adds another level and another win screen.
  // The frame at the end lets the gate pick up its level number; it does not run the check.
  void winScreenOf(int levelNumber) {
    engine->createObject("Level")->addComponent<brindle::LevelInformation>()->levelNumber = levelNumber;
    eng::GameObject* screen = engine->createObject("WinScreen");
    nextButton = engine->createObject("NextLevel", screen);
    dummyButton = engine->createObject("NextLevelClosed", screen);
    dummyButton->setActive(false);
    scoreObject = engine->createObject("ChapterScore", screen);
    scoreText = scoreObject->addComponent<eng::Text>();
    scoreObject->setActive(false);
    gate = screen->addComponent<CheckChapterUnlock>();
    gate->NextLevelButton = nextButton;
    gate->dummyButton = dummyButton;
    gate->scoreText = scoreObject;
    engine->runFrame(1.0 / 60);
  }

  // Spreads the total over the levels from the first one on, three leaves at most for each: 20
  // becomes six threes and a two. Entries after the last one written keep their value, so the
  // record should hold no leaves beforehand.
  void setTotal(int total) {
    for (int i = 0; total > 0; ++i) {
      save->starsLevel[static_cast<std::size_t>(i)] = std::min(total, 3);
      total -= save->starsLevel[static_cast<std::size_t>(i)];
    }
  }

  // Not simply the opposite of open(): with only some of the three objects switched, both are
  // false. The tests of single cases therefore ask for both.
  bool gated() const { return !nextButton->activeSelf() && dummyButton->activeSelf() && scoreObject->activeSelf(); }
  bool open() const { return nextButton->activeSelf() && !dummyButton->activeSelf() && !scoreObject->activeSelf(); }
};

TEST_F(ChapterGateTest, TheLevelNumberComesFromTheLevelSettings) {
  winScreenOf(30);
  EXPECT_EQ(gate->level, 30);
  EXPECT_EQ(gate->unlockChapterOne, 25);
  EXPECT_EQ(gate->unlockChapterTwo, 70);
  EXPECT_EQ(gate->unlockLastLevel, 115);
}

TEST_F(ChapterGateTest, TheLastLevelOfAChapterIsGatedBelowTheNextChaptersTarget) {
  struct Case {
    int level, total;
    bool gated;
    std::string text;
  };
  // Levels 15, 30 and 44 are gated below 25, 70 and 115 leaves, and reaching the number exactly is
  // enough. Levels 14, 16 and 60 stay open whatever the total. The score text ends in a space,
  // which belongs to the expected string.
  for (const Case& c : {Case{15, 20, true, "20 / 25 "}, Case{15, 24, true, "24 / 25 "}, Case{15, 25, false, ""},
                        Case{30, 69, true, "69 / 70 "}, Case{30, 70, false, ""}, Case{44, 114, true, "114 / 115 "},
                        Case{44, 115, false, ""}, Case{44, 0, true, "0 / 115 "}, Case{16, 0, false, ""},
                        Case{60, 10, false, ""}, Case{14, 0, false, ""}}) {
    restart();
    setTotal(c.total);
    winScreenOf(c.level);
    gate->CheckIfNextChapterIsUnlocked();
    SCOPED_TRACE("level " + std::to_string(c.level) + ", total " + std::to_string(c.total));
    EXPECT_EQ(gated(), c.gated);
    EXPECT_EQ(open(), !c.gated);
    EXPECT_EQ(scoreText->text, c.text);
  }
}

TEST_F(ChapterGateTest, ARewardedLeafThatReachesTheTargetLeavesTheWinScreenGated) {
  // Seven threes and a two, in entries 0 to 7, so entry 14 is still free for the leaf of level 15
  // that makes it 24.
  setTotal(23);
  // Level 15 just won with 1 leaf, as the win sequence saved it.
  save->finishedLevel[15] = 1;
  // Leaves are stored one below the level number, so entry 14 is level 15, whereas entry 15 of
  // finishedLevel stands for level 16 being open.
  save->starsLevel[14] = 1;
  winScreenOf(15);
  auto* creature = engine->createObject("Creature")->addComponent<brindle::PlayerCollider>();
  engine->runFrame(1.0 / 60);

  gate->CheckIfNextChapterIsUnlocked();
  ASSERT_TRUE(gated());
  EXPECT_EQ(scoreText->text, "24 / 25 ");

  // The video's extra leaf lifts the total to 25, and the gate is checked again.
  creature->UnlockChapterAndSave(2);
  // The call sets the level's leaves to 2 rather than adding 2, so the total goes from 24 to 25.
  EXPECT_EQ(save->starsLevel[14], 2);
  EXPECT_EQ(brindle::GameManager::gameManager->GetPlayerScore(), 25);
  // The total has reached the target, but the screen keeps what the first check put there, even
  // the old number. The new total takes effect on the level select.
  EXPECT_TRUE(gated());
  EXPECT_EQ(scoreText->text, "24 / 25 ");
  EXPECT_EQ(save->finishedLevel[15], 1);  // level 16 is open; the chapter only waits for the leaves

  // Back on the level select, chapter 2 is free.
  ASSERT_TRUE(testing_support::succeeded(engine->loadSceneNow("LevelSelect")));
  engine->runFrame(1.0 / 60);
  auto* select = engine->findObjectOfType<brindle::LevelManager>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->leaveScoreTotal, 25);
  EXPECT_TRUE(select->canvasTwoisFree);
  EXPECT_TRUE(select->nextButton->interactable);
}

TEST_F(ChapterGateTest, WithoutAGameManagerTheGateStaysOpen) {
  // Starts over with a plain configuration and no managers. The save pointer is stale from here
  // on, so setTotal must not be used in this test.
  engine.reset();
  eng::EngineConfig config;
  config.logToStderr = false;
  engine = std::make_unique<eng::Engine>(config);
  winScreenOf(15);
  gate->CheckIfNextChapterIsUnlocked();
  // With a record of no leaves, level 15 would be gated; here there is no total to compare, and
  // the player is let through with a line in the log.
  EXPECT_TRUE(open());
  EXPECT_TRUE(engine->log().contains("CheckChapterUnlock: no game manager; the chapter gate stays open"));
}

TEST(ChapterGatePrefab, OnAWinScreenItTakesTheNextLevelButtonsPlaceAndShowsTheTotal) {
  testing_support::TempDir dir;
  eng::Engine engine(level_test::gameConfig(dir.path()));
  ASSERT_TRUE(testing_support::succeeded(
      engine.loadSceneFile(std::filesystem::path(BRINDLE_TEST_FIXTURES) / "scenes" / "ChapterGateWinScreen.json")));
  // Reached through the static pointer, because the scene brings its own managers. 3 and 2 leaves
  // make the 5 of the score text below.
  SaveLoadManager::saveLoadManager->starsLevel[0] = 3;
  SaveLoadManager::saveLoadManager->starsLevel[14] = 2;
  engine.runFrame(1.0 / 60);

  auto* gate = engine.findObjectOfType<CheckChapterUnlock>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->level, 15);
  eng::GameObject* next = engine.find("WinScreen/NextLevel");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(gate->NextLevelButton.get(), next);
  ASSERT_NE(gate->dummyButton.get(), nullptr);
  ASSERT_NE(gate->scoreText.get(), nullptr);
  // A frame has run with only 5 of 25 leaves and nothing is gated yet: the buttons change only
  // when the check is called.
  EXPECT_FALSE(gate->dummyButton->activeSelf());
  EXPECT_FALSE(gate->scoreText->activeSelf());

  gate->CheckIfNextChapterIsUnlocked();
  EXPECT_FALSE(next->activeSelf());
  EXPECT_TRUE(gate->dummyButton->activeSelf());
  EXPECT_EQ(gate->scoreText->getComponent<eng::Text>()->text, "5 / 25 ");
  // The closed look-alike sits where the next-level button was.
  auto placed = eng::placementOf(*gate->dummyButton, engine.screenWidth(), engine.screenHeight());
  // The next-level button is inactive by now, but its placement can still be worked out.
  auto original = eng::placementOf(*next, engine.screenWidth(), engine.screenHeight());
  ASSERT_TRUE(placed && original);
  EXPECT_FLOAT_EQ(placed->screen().center().x, original->screen().center().x);
  EXPECT_FLOAT_EQ(placed->screen().center().y, original->screen().center().y);
}

TEST(ChapterGateInALevel, WinningTheLastLevelOfChapterOneWithTooFewLeavesClosesTheWayOn) {
  testing_support::TempDir dir;
  eng::HeadlessDriver driver(level_test::gameConfig(dir.path()));
  // The first level's ground and finish, numbered 15, with the gate on its win screen.
  ASSERT_TRUE(testing_support::succeeded(driver.engine().loadSceneFile(std::filesystem::path(BRINDLE_TEST_FIXTURES) /
                                                                       "scenes" / "ChapterGateLevel.json")));
  driver.step();
  eng::GameObject* next = driver.engine().find("LevelHud/WinScreen/NextLevel");
  ASSERT_NE(next, nullptr);
  // The three-leaf shot of the first level's replay.
  driver.stepSeconds(0.3);
  driver.pointer({408, 337});
  driver.stepSeconds(0.2);
  // The aim, the waits and the 0.7 s for which the key is held make up the recorded shot. Changing
  // one of them may win fewer leaves, which the check for 3 below would report.
  driver.keyDown(eng::Key::W);
  driver.stepSeconds(0.7);
  driver.keyUp(eng::Key::W);
  // Long enough for the flight and the win sequence. The test never calls the gate's check, so the
  // closed button below shows that winning the level does.
  driver.stepSeconds(8);

  ASSERT_EQ(SaveLoadManager::saveLoadManager->starsLevel[14], 3);
  auto* gate = driver.get<CheckChapterUnlock>();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(next->activeSelf());
  EXPECT_TRUE(gate->dummyButton->activeSelf());
  EXPECT_EQ(gate->scoreText->getComponent<eng::Text>()->text, "3 / 25 ");
}

}  // namespace
