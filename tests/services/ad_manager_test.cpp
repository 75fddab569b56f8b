// The rewarded video in the game's own levels, with the local stand-in in each of its modes.
#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include "../level/level_test_support.h"
#include "level/button_controller.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "platform/services/ads_service.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/save_load_manager.h"

namespace {

using brindle::AdManager;
using brindle::SaveLoadManager;
using level_test::GameRun;

// Fixture for the tests that play Level_1: each test gets its own GameRun, and start() must run
// before ads or reward is used, since both are null until then. A test then goes through start(),
// win() and watch() in that order, because the button is offered only after a win with a video
// ready.
class RewardedVideo : public ::testing::Test {
 protected:
  // Loads Level_1 with the stand-in in the given mode and lets the video load.
  void start(eng::AdsMode mode = eng::AdsMode::Complete) {
    // The mode goes in before the level loads, so it already holds when the level's AdManager
    // makes its first request.
    eng::setAdsMode(mode);
    run.load("Level_1");
    run.driver().step(5);
    ads = run.engine().findObjectOfType<AdManager>();
    reward = run.engine().findWithTag("RewardVideoButton");
    ASSERT_TRUE(ads && reward);
  }
  // Wins Level_1 with the given number of shots (one extra shot allowed: 5 shots earn 1 leaf).
  void win(int shots) {
    auto* body = run.engine().findObjectOfType<brindle::PlayerCollider>();
    body->playerController->shoots = shots;
    // With gravity off and the velocity cleared after the move, the body stays at the winning spot
    // for the two steps in which the win is noticed.
    body->playerRigb->gravityScale = 0;
    body->gameObject().transform().setPosition({2.5f, -2.95f});
    body->playerRigb->setVelocity({0, 0});
    run.driver().step(2);
    ASSERT_TRUE(body->isWin);
  }
  void watch() {
    run.engine().findObjectOfType<brindle::ButtonController>()->PlayRewardVideoButton();
    run.driver().stepSeconds(1.5);
  }
  // Index 0 is Level_1. The value comes from the save manager in memory, not from the file.
  int storedLeaves() { return SaveLoadManager::saveLoadManager->starsLevel[0]; }

  GameRun run;
  AdManager* ads = nullptr;
  eng::GameObject* reward = nullptr;
};

TEST_F(RewardedVideo, ACompletedVideoAfterAOneLeafWinStoresTwoLeaves) {
  start();
  EXPECT_TRUE(run.engine().log().contains("Init Success"));
  EXPECT_TRUE(run.engine().log().contains("Load Success: OneLeave"));
  ASSERT_TRUE(ads->rewardedAdRdy);
  win(5);
  EXPECT_EQ(storedLeaves(), 1);
  EXPECT_EQ(ads->reachedLeaves, 1);
  EXPECT_TRUE(reward->activeSelf());
  watch();
  EXPECT_EQ(storedLeaves(), 2);
  EXPECT_FALSE(reward->activeSelf());
  const eng::Log& log = run.engine().log();
  EXPECT_TRUE(log.contains("OnShowStart: OneLeave"));
  EXPECT_TRUE(log.contains("OnShowComplete: [Completed]: OneLeave"));
  // The award must be logged after the completion line, so the leaf comes from the finished video
  // and not from the win or the start of the show.
  EXPECT_GT(level_test::logIndex(log, "AdManager: +1 Leave"), level_test::logIndex(log, "OnShowComplete"));
  // The file holds the raised count, and the next video is loading again.
  auto reread = brindle::decodePlayerData(level_test::readFile(run.saveFile()));
  // Decoding the save file again shows the second leaf was written out, not just changed in
  // memory.
  ASSERT_TRUE(reread.ok());
  EXPECT_EQ(reread->starsLevel[0], 2);
  EXPECT_TRUE(ads->rewardedAdRdy);
}

TEST_F(RewardedVideo, AStoredThreeIsNeverLowered) {
  start();
  // Set before the win, so both writers meet a higher count: the win with 5 shots would store 1
  // and the video 2, yet 3 has to remain. The award is still logged, because only the stored value
  // is held back.
  SaveLoadManager::saveLoadManager->starsLevel[0] = 3;
  win(5);
  watch();
  EXPECT_EQ(storedLeaves(), 3);
  EXPECT_TRUE(run.engine().log().contains("AdManager: +1 Leave"));
}

// Hiding the button and giving the leaf are separate: any end of the video hides the button, but
// only the Completed state raises the count from 1 to 2.
TEST_F(RewardedVideo, ASkippedVideoHidesTheButtonAndAwardsNothing) {
  start(eng::AdsMode::Skip);
  win(5);
  ASSERT_TRUE(reward->activeSelf());
  watch();
  EXPECT_FALSE(reward->activeSelf());
  EXPECT_EQ(storedLeaves(), 1);
  EXPECT_TRUE(run.engine().log().contains("OnShowComplete: [Skipped]: OneLeave"));
  EXPECT_FALSE(run.engine().log().contains("AdManager: +1 Leave"));
}

TEST_F(RewardedVideo, WithNoVideoReadyTheButtonStaysHidden) {
  for (eng::AdsMode mode : {eng::AdsMode::Off, eng::AdsMode::FailInit, eng::AdsMode::FailLoad}) {
    // A new run per mode, because the mode belongs to the engine that is running; it therefore has
    // to be set after the run is made and before the level loads.
    GameRun fresh;
    eng::setAdsMode(mode);
    fresh.load("Level_1");
    fresh.driver().step(5);
    auto* freshAds = fresh.engine().findObjectOfType<AdManager>();
    eng::GameObject* button = fresh.engine().findWithTag("RewardVideoButton");
    EXPECT_FALSE(freshAds->rewardedAdRdy) << eng::nameOf(mode);
    auto* body = fresh.engine().findObjectOfType<brindle::PlayerCollider>();
    body->playerController->shoots = 5;
    body->gameObject().transform().setPosition({2.5f, -2.95f});
    fresh.driver().step(2);
    EXPECT_FALSE(button->activeSelf()) << eng::nameOf(mode);
  }
}

// Pins the exact log text. The load case steps one frame more than the initialisation case, since
// a load is answered only after a successful initialisation.
TEST_F(RewardedVideo, FailuresAreLoggedInTheirShapes) {
  {
    GameRun fresh;
    eng::setAdsMode(eng::AdsMode::FailInit);
    fresh.load("Level_1");
    fresh.driver().step(3);
    EXPECT_TRUE(
        fresh.engine().log().contains("Init Failed: [InternalError]: the stand-in is set to fail initialisation"));
  }
  {
    GameRun fresh;
    eng::setAdsMode(eng::AdsMode::FailLoad);
    fresh.load("Level_1");
    fresh.driver().step(4);
    EXPECT_TRUE(fresh.engine().log().contains("Load Failed: [NoFill:OneLeave] the stand-in is set to fail loading"));
  }
}

// A failed show does not use up the loaded video: it stays ready and the button stays visible, so
// the player can press again.
TEST_F(RewardedVideo, AFailedShowIsOnlyLoggedAndTheButtonStays) {
  start(eng::AdsMode::FailShow);
  ASSERT_TRUE(ads->rewardedAdRdy);
  win(5);
  watch();
  EXPECT_TRUE(run.engine().log().contains("OnShowFailure: [VideoPlayerError]: the stand-in is set to fail showing"));
  EXPECT_TRUE(ads->rewardedAdRdy);
  EXPECT_TRUE(reward->activeSelf());
  EXPECT_EQ(storedLeaves(), 1);
}

TEST_F(RewardedVideo, ACompletionForAnotherPlacementIsIgnoredEntirely) {
  start();
  win(5);
  // Emptying the log first lets the last check prove that the foreign placement causes no output
  // at all. The callback is called directly, because the game itself shows only OneLeave.
  run.engine().log().clear();
  ads->OnShowComplete("Banner", eng::AdsShowCompletionState::Completed);
  EXPECT_TRUE(reward->activeSelf());
  EXPECT_EQ(storedLeaves(), 1);
  EXPECT_TRUE(run.engine().log().lines().empty());
}

TEST_F(RewardedVideo, WithoutTheStoreFlagNothingIsEverAsked) {
  eng::GameObject* object = run.engine().createObject("Ads");
  auto* quiet = object->addComponent<AdManager>();
  run.driver().stepSeconds(1);
  EXPECT_FALSE(quiet->rewardedAdRdy);
  EXPECT_FALSE(run.engine().log().contains("Init Success"));
}

// Each level has its own AdManager, which initialises and loads anew. The second one gets its
// video only because the service answers a repeated initialisation too.
TEST_F(RewardedVideo, AVideoIsReadyOnTwoLevelsInARow) {
  start();
  ASSERT_TRUE(ads->rewardedAdRdy);
  run.engine().loadScene("Level_2");
  run.driver().step(6);
  auto* next = run.engine().findObjectOfType<AdManager>();
  ASSERT_NE(next, ads);
  EXPECT_TRUE(next->rewardedAdRdy);
}

TEST_F(RewardedVideo, AResultPendingAcrossASceneChangeIsDropped) {
  start();
  win(5);
  run.engine().findObjectOfType<brindle::ButtonController>()->PlayRewardVideoButton();
  // The scene changes before any frame has run, so the show's listener is gone when results come
  // due. Two seconds outlast the video, which gives a late award every chance to appear.
  run.engine().loadScene("Level_2");
  run.driver().stepSeconds(2);
  EXPECT_FALSE(run.engine().log().contains("AdManager: +1 Leave"));
  EXPECT_EQ(storedLeaves(), 1);
  EXPECT_EQ(run.engine().activeSceneName(), "Level_2");
}

}  // namespace
