// Every committed replay wins its level with three leaves, played headless as a person's
// bug report would be: a level that becomes unwinnable fails here.
#include <gtest/gtest.h>

#include <regex>

#include "../support/run_program.h"
#include "app/headless_run.h"
#include "level_test_support.h"
#include "progress/nrbf/player_data_codec.h"

namespace {

TEST(Replays, EveryReplayWinsItsLevelWithThreeLeaves) {
  int played = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BRINDLE_REPLAYS)) {
    if (entry.path().extension() != ".replay") continue;
    // The stem is both the scene to load and the source of the level number, so Level_7.replay
    // loads Level_7 and checks level 7. A replay with any other kind of name stops the test at the
    // match below.
    const std::string scene = entry.path().stem().string();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(scene, match, std::regex("Level_([0-9]+)"))) << scene;
    const int level = std::stoi(match[1]);
    // A new data folder on each pass keeps a win saved by one replay from satisfying the checks of
    // the next.
    testing_support::TempDir data;
    app::HeadlessRunOptions options;
    options.scene = scene;
    options.replayFile = entry.path();
    ASSERT_EQ(app::runHeadless(level_test::gameConfig(data.path()), options), 0) << scene;
    auto record = brindle::decodePlayerData(level_test::readFile(data.path() / "GameSav120.dat"));
    ASSERT_TRUE(record.ok()) << scene << ": " << record.message();
    // The two arrays are indexed differently: finishedLevel by the level number itself, starsLevel
    // by one less. Level 1 is read from finishedLevel[1] and starsLevel[0].
    EXPECT_EQ(record->finishedLevel[static_cast<std::size_t>(level)], 1) << scene << " not won";
    EXPECT_EQ(record->starsLevel[static_cast<std::size_t>(level - 1)], 3) << scene;
    ++played;
  }
  // A folder holding no replays would skip the loop and check nothing, so a minimum count is
  // required as well.
  EXPECT_GE(played, 3);
}

// Goes through the program's own command line instead of calling runHeadless, so the option
// parsing, the exit status and the log text are covered too.
TEST(Replays, TheCommandLineRunWritesTheSaveAndTheLogLines) {
  testing_support::TempDir data;
  const std::string replay = std::string(BRINDLE_REPLAYS) + "/Level_1.replay";
  auto result = testing_support::runBrindle("--headless --data-dir " + data.path().string() +
                                            " --scene Level_1 --replay " + replay);
  ASSERT_EQ(result.status, 0) << result.err;
  // The index logged is the scene's place in the build list, where Level_1 is number 13, not the
  // level number.
  EXPECT_NE(result.err.find("StarCalculation: LevelIndex: 13 / BonusShoots: 1\n"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("score:3\n"), std::string::npos);
  EXPECT_NE(result.err.find("SaveLoadManager: Save Data\n"), std::string::npos);
  // The whole file is compared, so a change to the encoding or to a field unrelated to leaves
  // fails here as well.
  EXPECT_EQ(level_test::readFile(data.path() / "GameSav120.dat"), level_test::nrbfFixture("player_one_win.dat"));
}

TEST(Replays, ThePhoneControlsPlayWithTouch) {
  testing_support::TempDir data;
  const std::string replay = std::string(BRINDLE_TEST_FIXTURES) + "/replays/level1_touch.replay";
  // The shared options end in --data-dir so that each run can append its own folder.
  const std::string common = "--headless --scene Level_1 --replay " + replay + " --data-dir ";
  auto touch = testing_support::runBrindle("--touch " + common + data.path().string());
  ASSERT_EQ(touch.status, 0) << touch.err;
  EXPECT_NE(touch.err.find("score:3"), std::string::npos) << touch.err;
  // Without --touch the same input is a mouse and the creature stays.
  testing_support::TempDir other;
  auto desktop = testing_support::runBrindle(common + other.path().string());
  ASSERT_EQ(desktop.status, 0) << desktop.err;
  // The run without touch still exits with 0, because a replay that wins nothing is no error to
  // the program. Only the absent score line tells the two runs apart.
  EXPECT_EQ(desktop.err.find("score:"), std::string::npos) << desktop.err;
}

TEST(Replays, AStartAndAQuitInAFreshFolderLeaveAFreshRecord) {
  testing_support::TempDir data;
  auto result = testing_support::runBrindle("--headless --data-dir " + data.path().string());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(level_test::readFile(data.path() / "GameSav120.dat"), level_test::nrbfFixture("player_fresh.dat"));
}

// The first run wins Level_1 and the second only opens Level_2 in the same folder. Had the second
// started from a fresh record and saved it, the final comparison with the one-win record would
// fail.
TEST(Replays, ProgressIsKeptForTheNextRun) {
  testing_support::TempDir data;
  const std::string replay = std::string(BRINDLE_REPLAYS) + "/Level_1.replay";
  ASSERT_EQ(testing_support::runBrindle("--headless --data-dir " + data.path().string() + " --scene Level_1 --replay " +
                                        replay)
                .status,
            0);
  auto second = testing_support::runBrindle("--headless --data-dir " + data.path().string() + " --scene Level_2");
  ASSERT_EQ(second.status, 0);
  EXPECT_NE(second.err.find("Path: " + data.path().string()), std::string::npos) << second.err;
  EXPECT_EQ(level_test::readFile(data.path() / "GameSav120.dat"), level_test::nrbfFixture("player_one_win.dat"));
}

TEST(Replays, TheAdsServiceModeIsASetting) {
  testing_support::TempDir data;
  auto result = testing_support::runBrindle("--headless --data-dir " + data.path().string() +
                                            " --scene Level_1 --until 0.5 --service ads=fail-load");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("Load Failed: [NoFill:OneLeave]"), std::string::npos) << result.err;
  auto bad = testing_support::runBrindle("--headless --service ads=sometimes");
  // An unknown mode is refused with exit status 2, and the message repeats the rejected word.
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("no mode \"sometimes\" for the ads service"), std::string::npos) << bad.err;
}

// A stick let go keeps its aim, and A or the right trigger holds the shot as W does: both
// win the first level as the W replay does.
TEST(Replays, APadPlaysWithTheStickAndEitherShotButton) {
  for (const char* name : {"level1_pad.replay", "level1_pad_trigger.replay"}) {
    testing_support::TempDir data;
    app::HeadlessRunOptions options;
    // These file names do not spell out a scene as the committed replays do, so the scene is set
    // by hand.
    options.scene = "Level_1";
    options.replayFile = std::filesystem::path(BRINDLE_TEST_FIXTURES) / "replays" / name;
    ASSERT_EQ(app::runHeadless(level_test::gameConfig(data.path()), options), 0) << name;
    auto record = brindle::decodePlayerData(level_test::readFile(data.path() / "GameSav120.dat"));
    ASSERT_TRUE(record.ok()) << name << ": " << record.message();
    EXPECT_EQ(record->finishedLevel[1], 1) << name << " not won";
    EXPECT_EQ(record->starsLevel[0], 3) << name;
  }
}

}  // namespace
