// The long-lived game manager: one instance across scene loads, level queries that look
// again every time, the leaf total and the music switch.
#include "level/game_manager.h"

#include <gtest/gtest.h>

#include "level/level_information.h"
#include "level_test_support.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "progress/save_load_manager.h"

namespace {

using brindle::GameManager;
using level_test::GameRun;

// The first manager is muted and recoloured before the second scene loads, so a copy that took its
// place would show up as another pointer, as unmuted music or as a lost colour.
TEST(GameManager, ALaterCopyRemovesItselfAndTheFirstKeepsItsState) {
  GameRun run;
  run.load("Level_1");
  GameManager* first = GameManager::gameManager.get();
  ASSERT_NE(first, nullptr);
  first->ToggleAudio(0);
  eng::AudioSource* music = first->audioSource.get();
  ASSERT_NE(music, nullptr);
  first->playerColor[1] = {0.5f, 0, 0, 1};
  run.engine().loadScene("Level_2");  // carries its own copy of the manager prefab
  // The counts below are taken after two frames, so a copy that needs a frame to go is not
  // counted.
  run.driver().step(2);
  EXPECT_EQ(run.engine().activeSceneName(), "Level_2");
  EXPECT_EQ(GameManager::gameManager.get(), first);
  // The pointer check above would still pass with a leftover copy in the scene; only the count
  // rules that out.
  EXPECT_EQ(run.engine().findObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(run.engine().findObjectsOfType<brindle::SaveLoadManager>().size(), 1u);
  EXPECT_TRUE(music->mute);
  EXPECT_EQ(first->playerColor[1], (eng::Color{0.5f, 0, 0, 1}));
}

// One manager is asked in both scenes. Level_1 answers 1 and 1, Level_3 answers 3 and 2, so an
// answer kept from the first scene fails both number checks.
TEST(GameManager, LevelQueriesLookAgainAfterASceneChange) {
  GameRun run;
  run.load("Level_1");
  GameManager* manager = GameManager::gameManager.get();
  EXPECT_EQ(manager->GetLevelNumber(), 1);
  EXPECT_EQ(manager->GetBonusShoots(), 1);
  run.engine().loadScene("Level_3");
  run.driver().step(2);
  EXPECT_EQ(manager->GetLevelNumber(), 3);
  // Asked a second time in the same scene, the query has to give the same number again.
  EXPECT_EQ(manager->GetLevelNumber(), 3);
  EXPECT_EQ(manager->GetBonusShoots(), 2);
  EXPECT_TRUE(manager->GetIsSinglePlayerModus());
  EXPECT_EQ(manager->levelInformation.get(), run.engine().findObjectOfType<brindle::LevelInformation>());
}

TEST(GameManager, WithoutLevelSettingsTheQueriesAnswerNothing) {
  GameRun run;
  run.load("StartScreen");
  GameManager* manager = GameManager::gameManager.get();
  EXPECT_EQ(manager->GetLevelNumber(), 0);
  EXPECT_EQ(manager->GetBonusShoots(), 0);
  EXPECT_FALSE(manager->GetIsSinglePlayerModus());
}

TEST(GameManager, TheLeafTotalAddsEveryLevelAndIsLogged) {
  GameRun run;
  run.load("Level_1");
  auto* save = brindle::SaveLoadManager::saveLoadManager.get();
  // Entries far apart in the list: 3 + 2 + 1 = 6, while a sum over the first sixty alone would
  // stop at 5.
  save->starsLevel[0] = 3;
  save->starsLevel[59] = 2;
  save->starsLevel[100] = 1;
  EXPECT_EQ(GameManager::gameManager->GetPlayerScore(), 6);
  EXPECT_TRUE(run.engine().log().contains("score:6"));
  // Every level full: the achievement is asked for, and without a game service in the
  // scene the call is skipped.
  for (int i = 0; i < 60; ++i) save->starsLevel[static_cast<std::size_t>(i)] = 3;
  // Left at 1, this entry would make the total 181 instead of 60 * 3 = 180.
  save->starsLevel[100] = 0;
  EXPECT_EQ(GameManager::gameManager->GetPlayerScore(), 180);
  EXPECT_TRUE(run.engine().log().contains("score:180"));
}

// A damaged record can hold any 32-bit counts: the total wraps around as 32-bit numbers do.
TEST(GameManager, TheLeafTotalOfExtremeCountsWrapsAroundAsThirtyTwoBitNumbers) {
  GameRun run;
  run.load("Level_1");
  auto* save = brindle::SaveLoadManager::saveLoadManager.get();
  struct Case {
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied.
    std::int32_t each;
    int expected;
  };
  // 101 entries: 101 * (2^31 - 1) is 2^31 - 101 modulo 2^32; 101 * -2^31 is -2^31.
  for (const Case c : {Case{2147483647, 2147483547}, Case{-2147483647 - 1, -2147483647 - 1}}) {
    // The length is set along with the values because the wrapped result depends on it: an even
    // number of lowest values would wrap to 0.
    save->starsLevel.assign(101, c.each);
    EXPECT_EQ(GameManager::gameManager->GetPlayerScore(), c.expected);
  }
}

TEST(GameManager, OnlyOneUnmutesTheMusic) {
  GameRun run;
  run.load("Level_1");
  GameManager* manager = GameManager::gameManager.get();
  eng::AudioSource* music = manager->audioSource.get();
  ASSERT_EQ(music, manager->gameObject().getComponent<eng::AudioSource>());
  EXPECT_FALSE(music->mute);
  // Each 1 follows a muting value, so both times the music really has to switch back on; 2 and 0
  // each start from music that is playing.
  for (auto [value, muted] : {std::pair{2, true}, {1, false}, {0, true}, {-1, true}, {1, false}}) {
    manager->ToggleAudio(value);
    EXPECT_EQ(music->mute, muted) << value;
  }
}

TEST(GameManager, TheCreatureColourComesFromThePreference) {
  GameRun run;
  run.load("Level_1");
  GameManager* manager = GameManager::gameManager.get();
  // Nothing is stored yet in this run, so the first colour is the default.
  EXPECT_EQ(manager->colorForPreference(), manager->playerColor[0]);
  run.engine().prefs().setInt("PlayerColor", 5);
  EXPECT_EQ(manager->colorForPreference(), manager->playerColor[5]);
  // Numbers below and above the list give plain white instead of the nearest entry.
  for (int outside : {8, -1, 1000}) {
    run.engine().prefs().setInt("PlayerColor", outside);
    EXPECT_EQ(manager->colorForPreference(), eng::Color::white()) << outside;
  }
  for (const eng::Color& c : manager->PlayerColors()) EXPECT_EQ(c, eng::Color::clear());
}

}  // namespace
