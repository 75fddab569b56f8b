// The cloud copy of the save record and the achievements, through the game's own callers
// (the game manager's start, the next-level button, the win) and the local game service.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include "cloud_test_support.h"
#include "frontend/option.h"
#include "level/button_controller.h"
#include "level/level_information.h"
#include "platform/services/cloud_slot_files.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/player_data_codec.h"
#include "support/succeeded.h"

namespace {

using cloud_test::localService;
using cloud_test::saves;
using cloud_test::service;
using level_test::GameRun;
using level_test::logCount;
using level_test::logIndex;

// A record whose two arrays sum to the given values (levels opened and leaves won in order).
brindle::PlayerData recordWithSums(int finished, int stars) {
  // Valid only for up to kPlayerDataEntries levels and three times as many leaves, since the loops
  // below index without a check.
  brindle::PlayerData data{std::vector<std::int32_t>(brindle::kPlayerDataEntries, 0),
                           std::vector<std::int32_t>(brindle::kPlayerDataEntries, 0)};
  for (int i = 0; i < finished; ++i) data.finishedLevel[static_cast<std::size_t>(i)] = 1;
  // Leaves are dealt out three to a level until they run out: 25 gives eight levels of 3 and a
  // ninth with 1.
  for (int i = 0; stars > 0; ++i, stars -= 3) data.starsLevel[static_cast<std::size_t>(i)] = std::min(3, stars);
  return data;
}

std::filesystem::path cloudFolder(GameRun& run) { return run.dataDir() / "cloud"; }

// Writes a slot file and its matching metadata file. With a suffix the pair stands beside the main
// slot, as a sync tool's conflict copy would. An assertion that fails in here leaves only this
// helper, not the test that called it.
void putInCloud(GameRun& run, const std::string& bytes, double playedSeconds, const std::string& suffix = "") {
  std::filesystem::create_directories(cloudFolder(run));
  ASSERT_TRUE(testing_support::succeeded(eng::writeFileAtomically(cloudFolder(run) / ("SAVEGAME" + suffix), bytes)));
  ASSERT_TRUE(testing_support::succeeded(eng::writeSlotMetadata(
      eng::metadataFileOf(cloudFolder(run), "SAVEGAME", suffix), {playedSeconds, "Saved game at earlier", 1})));
}

void putLocalSave(GameRun& run, const brindle::PlayerData& data) {
  ASSERT_TRUE(testing_support::succeeded(eng::writeFileAtomically(run.saveFile(), brindle::encodePlayerData(data))));
}

int sum(const std::vector<std::int32_t>& v) { return brindle::PlayGameServices::wrappingSum(v); }

void readCloud(GameRun& run) {
  // OpenSavedGame serves both directions, and this flag decides what happens once the slot is
  // open. The answer arrives in later frames, so the steps must come before any check.
  service().isSaving = false;
  service().OpenSavedGame();
  run.driver().step(4);
}

void writeCloud(GameRun& run) {
  service().isSaving = true;
  service().OpenSavedGame();
  run.driver().step(4);
}

TEST(CloudSignIn, TheStartSignsInSilentlyWithEveryResultLoggedAndReadsNothingAwayFromTheOptions) {
  struct Case {
    const char* mode;
    bool chosenFolderMissing;
    const char* line;
    bool signedIn;
  } cases[] = {
      {"ok", false, "Log In Success", true},
      {"network-error", false, "Log IN NetworkError", false},
      {"error", false, "Log In Error", false},
      {"ok", true, "Log IN NetworkError", false},
  };
  // A fresh run for each case keeps the log counts and the sign-in state apart.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.chosenFolderMissing ? " with a missing chosen folder" : ""));
    GameRun run;
    // The mode and the folder have to be set before the scene loads, because the sign-in happens
    // at the start.
    eng::setGameServiceMode(*eng::parseGameServiceMode(c.mode));
    if (c.chosenFolderMissing) eng::setCloudFolder(run.dataDir() / "no-such-folder");
    // This record is far ahead of a new game, so a read that should not happen would show: the sum
    // of open levels below would be 30 and not 1.
    putInCloud(run, brindle::encodePlayerData(recordWithSums(30, 90)), 10);
    run.load("Level_1");
    run.driver().step(3);
    EXPECT_EQ(logCount(run.engine().log(), c.line), 1);
    EXPECT_EQ(service().isLogtIn, c.signedIn);
    EXPECT_EQ(logIndex(run.engine().log(), "Open Succesful"), -1);
    EXPECT_EQ(sum(saves().finishedLevel), 1);
    // A folder that was chosen is not created when it is missing; only the default one is, as the
    // next test shows.
    EXPECT_FALSE(std::filesystem::exists(run.dataDir() / "no-such-folder"));
  }
}

TEST(CloudSignIn, TheDefaultCloudFolderIsMadeAtTheFirstSignIn) {
  GameRun run;
  ASSERT_FALSE(std::filesystem::exists(cloudFolder(run)));
  run.load("Level_1");
  run.driver().step(2);
  EXPECT_TRUE(service().isLogtIn);
  EXPECT_TRUE(std::filesystem::is_directory(cloudFolder(run)));
}

TEST(CloudRead, TheCloudRecordIsTakenOnlyWhenItIsAtLeastAsFarInBothSums) {
  enum class Read { Empty, Loaded, Failed };
  // The record is taken when both sums are greater or equal, so equal sums are enough, while 12
  // levels against 10 do not make up for 24 leaves against 25.
  struct Case {
    const char* what;
    std::optional<std::string> slot;  // none: the slot was never written
    bool taken;
    Read read;
  } cases[] = {
      {"first use: no slot yet", std::nullopt, false, Read::Empty},
      {"an empty slot", std::string(), false, Read::Empty},
      {"ahead in levels, behind in leaves (12/24 against 10/25)", brindle::encodePlayerData(recordWithSums(12, 24)),
       false, Read::Loaded},
      {"equal sums", brindle::encodePlayerData(recordWithSums(10, 25)), true, Read::Loaded},
      {"ahead in both", brindle::encodePlayerData(recordWithSums(11, 26)), true, Read::Loaded},
      // Bytes that do not decode are a failed read, never logged as a successful load.
      {"damaged bytes", brindle::encodePlayerData(recordWithSums(40, 90)).substr(0, 200), false, Read::Failed},
      {"another class's record", brindle::encodeMultiplayerMatchData({}), false, Read::Failed},
  };
  // The local record has the same sums as "equal sums" but other levels, so taking it shows.
  brindle::PlayerData local = recordWithSums(10, 25);
  local.starsLevel = std::vector<std::int32_t>(brindle::kPlayerDataEntries, 0);
  for (int i = 0; i < 25; ++i) local.starsLevel[static_cast<std::size_t>(i)] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    putLocalSave(run, local);
    // Without a slot the cloud folder stays empty, which must end the same way as a slot of no
    // bytes.
    if (c.slot) putInCloud(run, *c.slot, 60);
    run.load("Level_1");
    run.driver().step(2);
    ASSERT_TRUE(service().isLogtIn);
    const std::string before = level_test::readFile(run.saveFile());
    // Loading the level may already have written the save file, so only the writes after this
    // point are counted.
    const int writesBefore = logCount(run.engine().log(), "SaveLoadManager: Save Data");
    readCloud(run);
    EXPECT_EQ(logCount(run.engine().log(), "Load Succesful"), c.read == Read::Loaded ? 1 : 0);
    EXPECT_EQ(logCount(run.engine().log(), "Load Error"), c.read == Read::Failed ? 1 : 0);
    EXPECT_EQ(logCount(run.engine().log(), "Cloud slot is empty: nothing to load"), c.read == Read::Empty ? 1 : 0);
    const int writes = logCount(run.engine().log(), "SaveLoadManager: Save Data") - writesBefore;
    // Taking the record replaces the one in memory and writes the save file exactly once, with the
    // bytes the cloud record encodes to.
    if (c.taken) {
      auto cloud = brindle::decodePlayerData(*c.slot);
      ASSERT_TRUE(cloud);
      EXPECT_EQ(saves().starsLevel, cloud->starsLevel);
      EXPECT_EQ(writes, 1);
      EXPECT_EQ(level_test::readFile(run.saveFile()), brindle::encodePlayerData(*cloud));
    } else {
      EXPECT_EQ(saves().starsLevel, local.starsLevel);
      EXPECT_EQ(writes, 0);
      // The file is compared byte for byte with its state before the read, so a rewrite with other
      // contents would be noticed as well.
      EXPECT_EQ(level_test::readFile(run.saveFile()), before);
    }
  }
}

TEST(CloudCompare, SumsWrapAsThirtyTwoBitValuesOverArraysTakenAsTheReaderTakesThem) {
  using brindle::PlayGameServices;
  // Signed overflow is undefined in C++, so the sum has to wrap by definition and not by a plain
  // int addition.
  EXPECT_EQ(PlayGameServices::wrappingSum({INT32_MAX, 1}), INT32_MIN);
  EXPECT_EQ(PlayGameServices::wrappingSum({INT32_MIN, -1}), INT32_MAX);
  EXPECT_EQ(PlayGameServices::wrappingSum({}), 0);
  GameRun run;
  putLocalSave(run, recordWithSums(10, 25));
  run.load("Level_1");
  // A cloud record whose leaves would overflow to a negative sum is never better.
  brindle::PlayerData overflowing = recordWithSums(12, 30);
  // Level 41 had no leaves, so the sum is 30 + 2147483647, which wraps to -2147483619 and lies
  // below the local 25.
  overflowing.starsLevel[40] = INT32_MAX;
  EXPECT_FALSE(service().CheckIfCloudDataAreBetterThanLocal(overflowing));
  // Other lengths are compared as the save file's reader takes them: cut or padded to 101.
  brindle::PlayerData longer = recordWithSums(10, 25);
  longer.finishedLevel.resize(300, 0);
  longer.finishedLevel[250] = 7;  // past the entries the reader keeps
  // The 7 is no valid flag, and a record with such a value is refused whatever its sums. True
  // therefore shows that the extra entries are cut off before the values are checked.
  EXPECT_TRUE(service().CheckIfCloudDataAreBetterThanLocal(longer));
  brindle::PlayerData shorter = recordWithSums(10, 25);
  // Eight levels of 3 and one of 1 make 25, so nine entries keep the whole sum and the padding
  // adds only zeros. Cut to five entries, 15 leaves remain and the record falls behind.
  shorter.starsLevel.resize(9);  // the 25 leaves lie in the first nine levels
  EXPECT_TRUE(service().CheckIfCloudDataAreBetterThanLocal(shorter));
  shorter.starsLevel.resize(5);
  EXPECT_FALSE(service().CheckIfCloudDataAreBetterThanLocal(shorter));
}

TEST(CloudRead, ARecordWithValuesTheGameNeverWritesIsNotAdoptedWhateverItsSums) {
  // Sums 7 and 18 against a local record with levels 1 to 6 won (7 and 18): taken by the
  // sums alone, it would lock levels 3 to 7 again.
  brindle::PlayerData flagOutside = recordWithSums(0, 0);
  // One proper flag and a 6 sum to 7, the same as seven open levels, though only two entries are
  // set.
  flagOutside.finishedLevel[0] = 1;
  flagOutside.finishedLevel[1] = 6;
  flagOutside.starsLevel[0] = 18;
  brindle::PlayerData leafOutside = recordWithSums(7, 18);
  // 4 and 2 replace two entries of 3, so the sum stays 18 while one level holds more leaves than
  // the three it can have.
  leafOutside.starsLevel[0] = 4;
  leafOutside.starsLevel[1] = 2;
  brindle::PlayerData negative = recordWithSums(8, 18);
  // Eight flags and a -1 sum to 7, equal to the local record.
  negative.finishedLevel[20] = -1;
  brindle::PlayerData overflowing = recordWithSums(7, 18);
  // 18 plus twice 2147483647 wraps to 16, so two huge entries come out as an ordinary, small sum.
  overflowing.starsLevel[50] = INT32_MAX;
  overflowing.starsLevel[51] = INT32_MAX;
  const brindle::PlayerData cases[] = {flagOutside, leafOutside, negative, overflowing};
  for (const brindle::PlayerData& cloud : cases) {
    SCOPED_TRACE(::testing::PrintToString(cloud.starsLevel));
    GameRun run;
    putLocalSave(run, recordWithSums(7, 18));
    putInCloud(run, brindle::encodePlayerData(cloud), 60);
    run.load("Level_1");
    run.driver().step(2);
    const std::string before = level_test::readFile(run.saveFile());
    readCloud(run);
    EXPECT_EQ(logCount(run.engine().log(), "Cloud record out of range: not adopted"), 1);
    EXPECT_EQ(saves().finishedLevel, recordWithSums(7, 18).finishedLevel);
    EXPECT_EQ(saves().starsLevel, recordWithSums(7, 18).starsLevel);
    EXPECT_EQ(level_test::readFile(run.saveFile()), before);
    // The refused record also stays in the cloud as it was: a read does not write the local record
    // over it.
    EXPECT_EQ(level_test::readFile(cloudFolder(run) / "SAVEGAME"), brindle::encodePlayerData(cloud));
    EXPECT_FALSE(service().CheckIfCloudDataAreBetterThanLocal(cloud));
  }
}

TEST(CloudWrite, TheNextLevelButtonFillsTheFirstSlotWithTheRecordPlayedTimeAndDate) {
  GameRun run;
  run.load("Level_3");
  run.driver().step(2);
  ASSERT_TRUE(service().isLogtIn);
  ASSERT_FALSE(std::filesystem::exists(cloudFolder(run) / "SAVEGAME"));
  // The win has to come first, as it puts the opened level into the record that the button then
  // sends to the cloud.
  cloud_test::win(run);
  ASSERT_TRUE(run.engine().findObjectOfType<brindle::PlayerCollider>()->isWin);
  // Taken just before the request, this is the lower bound for the played time. The slot is new,
  // so the time counts on from zero and must lie within a tenth of a second above it.
  const double startedAt = run.engine().time().realtimeSinceStartup;
  run.engine().findObjectOfType<brindle::ButtonController>()->loadNextLevel();
  run.driver().step(3);

  EXPECT_EQ(logCount(run.engine().log(), "Open Succesful"), 1);
  EXPECT_EQ(logCount(run.engine().log(), "Saving succesful"), 1);
  EXPECT_EQ(level_test::readFile(cloudFolder(run) / "SAVEGAME"), brindle::encodePlayerData(*saves().getPlayerData()));
  // Entries count from zero, so index 3 is level 4, which winning level 3 opens.
  EXPECT_EQ(saves().finishedLevel[3], 1);  // level 4 is open in the copy too
  auto metadata = eng::readSlotMetadata(cloudFolder(run) / "SAVEGAME.json");
  ASSERT_TRUE(metadata);
  EXPECT_GE(metadata->playedSeconds, startedAt);
  EXPECT_LE(metadata->playedSeconds, startedAt + 0.1);
  // A search with rfind at position 0 tests for a prefix; the check below then asks that some text
  // follows it.
  EXPECT_EQ(metadata->description.rfind("Saved game at ", 0), 0u);
  EXPECT_GT(metadata->description.size(), std::string("Saved game at ").size());
  EXPECT_FALSE(service().saveDateText.empty());
  EXPECT_EQ(run.engine().prefs().getString("SaveDate"), service().saveDateText);
}

TEST(CloudWrite, TwoWritesAddTheFullTimeSinceStartToThePlayedTimeEachTime) {
  GameRun run;
  putLocalSave(run, recordWithSums(3, 6));
  run.load("Level_1");
  run.driver().stepSeconds(2);
  const double first = run.engine().time().realtimeSinceStartup;
  writeCloud(run);
  auto once = eng::readSlotMetadata(cloudFolder(run) / "SAVEGAME.json");
  ASSERT_TRUE(once);
  EXPECT_NEAR(once->playedSeconds, first, 0.1);
  run.driver().stepSeconds(3);
  const double second = run.engine().time().realtimeSinceStartup;
  writeCloud(run);
  auto twice = eng::readSlotMetadata(cloudFolder(run) / "SAVEGAME.json");
  ASSERT_TRUE(twice);
  // The second write adds the whole time since the start again, not just the time since the first
  // write. With writes after about 2 and 5 seconds the slot shows about 7, not 5.
  EXPECT_NEAR(twice->playedSeconds, once->playedSeconds + second, 0.1);
  EXPECT_EQ(logCount(run.engine().log(), "Saving succesful"), 2);
}

TEST(CloudWrite, WithoutALocalRecordNothingIsWrittenAndNoToastShown) {
  GameRun run;
  run.load("StartScreen");
  cloud_test::Toasts toasts(run);
  toasts.over(4);  // the silent sign-in reads an empty cloud
  service().isSaving = true;
  service().OpenSavedGame();
  EXPECT_EQ(toasts.over(4), std::vector<std::string>{});
  // One open belongs to the sign-in's own read and one to the request above. So the slot did open
  // for writing, and it was the lack of a record that stopped the write.
  EXPECT_EQ(logCount(run.engine().log(), "Open Succesful"), 2);
  EXPECT_FALSE(std::filesystem::exists(cloudFolder(run) / "SAVEGAME"));
}

TEST(CloudRequests, EveryFailureOfTheOptionsButtonsIsToastedAndLogged) {
  struct Case {
    const char* mode;
    bool saving;
    std::vector<std::string> toasts;
    const char* line;
  } cases[] = {
      // The load button's own toast comes first, before the service has answered.
      {"open-fail", false, {"Game Loaded", "Request Fail"}, "Open Error"},
      {"open-fail", true, {"Request Fail"}, "Open Error"},
      {"read-fail", false, {"Game Loaded", "Load Error"}, "Load Error"},
      // "Game Saved" goes out with the request; the failure must not be left unsaid.
      {"write-fail", true, {"Game Saved", "Request Fail"}, "Saving Error"},
      {"ok", true, {"Game Saved"}, "Saving succesful"},
      {"ok", false, {"Game Loaded"}, "Load Succesful"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.saving ? " saving" : " loading"));
    GameRun run;
    // A known old date makes it visible whether a failed request changes the setting or the label.
    run.engine().prefs().setString("SaveDate", "before");
    putLocalSave(run, recordWithSums(3, 6));
    // The cloud record equals the local one, so even a load that takes it leaves the sum of 3
    // checked at the end.
    putInCloud(run, brindle::encodePlayerData(recordWithSums(3, 6)), 60);
    run.load("StartScreen");
    cloud_test::Toasts toasts(run);
    // Lets the silent sign-in and its read finish, and drops their toasts, before the mode under
    // test is set.
    toasts.over(4);
    ASSERT_TRUE(service().isLogtIn);
    eng::setGameServiceMode(*eng::parseGameServiceMode(c.mode));
    brindle::Option& options = toasts.options();
    // The read at sign-in may have logged the same line already, so the check is for one more and
    // not for a total.
    const int before = logCount(run.engine().log(), c.line);
    if (c.saving)
      options.GooglePlaySaveButton();
    else
      options.GooglePlayLoadButton();
    EXPECT_EQ(toasts.over(4), c.toasts);
    EXPECT_EQ(logCount(run.engine().log(), c.line), before + 1);
    // Only a write that succeeds may move the saved date; loads and failed writes leave the old
    // one in the settings and on the label.
    const bool written = std::string(c.mode) == "ok" && c.saving;
    EXPECT_EQ(run.engine().prefs().getString("SaveDate"), written ? service().saveDateText : "before");
    EXPECT_EQ(options.savedTime->text, written ? service().saveDateText : "before");
    EXPECT_EQ(sum(saves().finishedLevel), 3);
  }
}

TEST(CloudRequests, ASecondRequestBeforeTheSlotOpensTurnsTheFirstToo) {
  GameRun run;
  putLocalSave(run, recordWithSums(3, 6));
  run.load("Level_1");
  run.driver().step(2);
  // Both requests are made without a frame between them. They share the one isSaving flag, which
  // is looked at when a slot opens, so the later value applies to both: two writes and no load.
  service().isSaving = false;
  service().OpenSavedGame();
  service().isSaving = true;
  service().OpenSavedGame();
  run.driver().step(4);
  EXPECT_EQ(logCount(run.engine().log(), "Saving succesful"), 2);
  EXPECT_EQ(logCount(run.engine().log(), "Load Succesful"), 0);
}

TEST(CloudButtons, TheSignInButtonSignsOutAndInWithTheLookAndToastsOfEachResult) {
  GameRun run;
  run.load("StartScreen");
  cloud_test::Toasts toasts(run);
  brindle::Option& options = toasts.options();
  // No frame has run yet, so the button still shows the state before the silent sign-in.
  EXPECT_EQ(options.googlePlayLogText->text, "Log In");
  toasts.over(4);
  ASSERT_TRUE(service().isLogtIn);
  EXPECT_EQ(options.googlePlayLogText->text, "Log Out");
  // Read at once with the options present; the cloud holds nothing yet.
  EXPECT_GE(logIndex(run.engine().log(), "Cloud slot is empty: nothing to load"), 0);

  options.GoogleLogInButton();
  EXPECT_FALSE(service().isLogtIn);
  // Signing out happens within the button call, so its toast is expected without waiting for a
  // frame.
  EXPECT_EQ(toasts.over(0), std::vector<std::string>{"Log Out"});
  EXPECT_EQ(options.googlePlayLogText->text, "Log In");
  EXPECT_FALSE(options.googlePlaySaveButton->interactable);

  // The cases run one after the other on the same game, so their order matters. Each failure
  // leaves the player signed out, which makes the next press another attempt to sign in. The
  // success comes last because a press after it would sign out.
  struct Case {
    const char* mode;
    bool signedIn;
    std::vector<std::string> toasts;
    const char* look;
  } cases[] = {{"network-error", false, {"No Network"}, "Log In"},
               {"error", false, {"Log in Error"}, "Log In"},
               {"ok", true, {}, "Log Out"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    eng::setGameServiceMode(*eng::parseGameServiceMode(c.mode));
    options.GoogleLogInButton();
    EXPECT_EQ(toasts.over(3), c.toasts);
    EXPECT_EQ(service().isLogtIn, c.signedIn);
    EXPECT_EQ(options.googlePlayLogText->text, c.look);
  }
}

TEST(CloudButtons, ProgressSavedFromTheOptionsComesBackAfterTheLocalSaveIsWiped) {
  testing_support::TempDir data;
  const std::filesystem::path saveFile = data.path() / "GameSav120.dat";
  ASSERT_TRUE(testing_support::succeeded(
      eng::writeFileAtomically(saveFile, brindle::encodePlayerData(recordWithSums(12, 30)))));
  {
    eng::HeadlessDriver first(level_test::gameConfig(data.path()));
    ASSERT_TRUE(testing_support::succeeded(first.loadScene("StartScreen")));
    first.step(4);
    auto* options = first.engine().findObjectOfType<brindle::Option>();
    ASSERT_TRUE(service().isLogtIn);
    options->GooglePlaySaveButton();
    first.step(3);
    EXPECT_EQ(options->toastText->text, "Game Saved");
    EXPECT_FALSE(options->savedTime->text.empty());
    first.engine().quit();
  }
  // Only the save file goes; the cloud folder lies beside it in the data folder and keeps its
  // copy.
  std::filesystem::remove(saveFile);

  // The same player starts the game again: the start screen's sign-in reads the cloud copy.
  eng::HeadlessDriver second(level_test::gameConfig(data.path()));
  ASSERT_TRUE(testing_support::succeeded(second.loadScene("StartScreen")));
  // No load is asked for here. The options exist on the start screen, so the sign-in reads the
  // cloud by itself, unlike in a level.
  second.step(4);
  EXPECT_EQ(sum(saves().finishedLevel), 12);
  EXPECT_EQ(sum(saves().starsLevel), 30);
  auto restored = brindle::decodePlayerData(level_test::readFile(saveFile));
  ASSERT_TRUE(restored);
  EXPECT_EQ(*restored, recordWithSums(12, 30));
}

TEST(CloudFolder, AFolderThatDisappearsMidRunFailsTheWriteAndIsNotMadeAgain) {
  GameRun run;
  run.load("Level_3");
  run.driver().step(2);
  ASSERT_TRUE(service().isLogtIn);
  // The folder goes after the sign-in, which is the step that would have made it. What is tested
  // is that the later write does not make it again.
  std::filesystem::remove_all(cloudFolder(run));
  cloud_test::win(run);
  const std::string local = level_test::readFile(run.saveFile());
  run.engine().findObjectOfType<brindle::ButtonController>()->loadNextLevel();
  run.driver().step(3);
  EXPECT_EQ(logCount(run.engine().log(), "Open Error"), 1);
  EXPECT_FALSE(std::filesystem::exists(cloudFolder(run)));
  // The win is already in the local save, and the failed cloud write must leave it untouched.
  EXPECT_EQ(level_test::readFile(run.saveFile()), local);
}

TEST(CloudFolder, TwoMachinesSharingASyncedCloudFolderCarryTheProgressAcross) {
  testing_support::TempDir synced;
  {
    GameRun first;
    // The folder is set before the scene is loaded, so the sign-in already uses it.
    eng::setCloudFolder(synced.path());
    first.load("Level_3");
    first.driver().step(2);
    cloud_test::win(first);
    first.engine().findObjectOfType<brindle::ButtonController>()->loadNextLevel();
    first.driver().step(3);
    ASSERT_TRUE(std::filesystem::exists(synced.path() / "SAVEGAME"));
  }
  GameRun second;
  eng::setCloudFolder(synced.path());
  second.load("Level_1");
  second.driver().step(2);
  // The second game has a save of its own without level 4, so finding that level open later can
  // only come from the shared folder.
  ASSERT_EQ(saves().finishedLevel[3], 0);
  readCloud(second);
  EXPECT_EQ(saves().finishedLevel[3], 1);
  // Index 2 is level 3, won with three leaves in the first game.
  EXPECT_EQ(saves().starsLevel[2], 3);
  auto local = brindle::decodePlayerData(level_test::readFile(second.saveFile()));
  ASSERT_TRUE(local);
  EXPECT_EQ(local->finishedLevel[3], 1);
}

TEST(CloudFolder, ARelativeChosenFolderLiesInTheDataFolderAndIsLoggedOnce) {
  GameRun run;
  // The process id makes the name differ between runs, so tests running side by side cannot
  // disturb the check on the current folder below.
  const std::string relative = "brindle-relative-cloud-" + std::to_string(::getpid());
  run.engine().prefs().setString("CloudDir", relative + "/slots");
  const std::filesystem::path resolved = run.dataDir() / relative / "slots";
  // Made here because the service does not create a folder that was chosen.
  std::filesystem::create_directories(resolved);
  putLocalSave(run, recordWithSums(3, 6));
  run.load("Level_1");
  run.driver().step(2);
  ASSERT_TRUE(service().isLogtIn);
  writeCloud(run);
  // The second write is there for the log check: the line naming the folder must appear once, not
  // once for each request.
  writeCloud(run);
  EXPECT_EQ(level_test::readFile(resolved / "SAVEGAME"), brindle::encodePlayerData(recordWithSums(3, 6)));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / relative));
  EXPECT_EQ(logCount(run.engine().log(), "game service: the cloud folder is " + resolved.string()), 1);
}

TEST(CloudFolder, OfSeveralConflictCopiesTheLongestPlayedIsReadAndWritesGoToTheMainFile) {
  GameRun run;
  // The local record is behind every copy in both sums, so whichever copy is opened gets adopted
  // and the number of open levels tells which one it was.
  putLocalSave(run, recordWithSums(1, 0));
  putInCloud(run, brindle::encodePlayerData(recordWithSums(5, 10)), 100);
  putInCloud(run, brindle::encodePlayerData(recordWithSums(9, 20)), 900, ".sync-conflict-20261224-101500-ABCDEFG");
  putInCloud(run, brindle::encodePlayerData(recordWithSums(7, 14)), 500, " (Anna's conflicted copy 2026-12-24)");
  // Without its metadata, but not ahead of the longest played in both sums: not opened.
  ASSERT_TRUE(testing_support::succeeded(eng::writeFileAtomically(cloudFolder(run) / "SAVEGAME_conflict-20261224",
                                                                  brindle::encodePlayerData(recordWithSums(30, 18)))));
  // Not copies of the slot: they are never opened, however long their played time.
  putInCloud(run, brindle::encodePlayerData(recordWithSums(40, 100)), 5000, ".bak");
  putInCloud(run, brindle::encodePlayerData(recordWithSums(40, 100)), 5000, "2");
  run.load("Level_1");
  run.driver().step(2);
  readCloud(run);
  // 900 seconds beats 500 and 100, so the copy with 9 levels is read. The one without metadata has
  // 30 levels but 18 leaves against 20, which is not enough to displace it.
  EXPECT_EQ(sum(saves().finishedLevel), 9);
  writeCloud(run);
  auto main = eng::readSlotMetadata(cloudFolder(run) / "SAVEGAME.json");
  ASSERT_TRUE(main);
  // The write goes to the main file but counts on from the 900 seconds of the copy that was
  // opened, not from the main file's own 100.
  EXPECT_NEAR(main->playedSeconds, 900 + run.engine().time().realtimeSinceStartup, 0.2);
  EXPECT_EQ(brindle::decodePlayerData(level_test::readFile(cloudFolder(run) / "SAVEGAME"))->finishedLevel,
            saves().finishedLevel);
  EXPECT_TRUE(std::filesystem::exists(cloudFolder(run) / "SAVEGAME.sync-conflict-20261224-101500-ABCDEFG"));
  // The main file and the three conflict copies count; the names ending in ".bak" and "2" do not.
  // The write has removed none of the copies.
  EXPECT_EQ(eng::findSlotCopies(cloudFolder(run), "SAVEGAME").size(), 4u);
}

// A save made while the other side's slot was arriving can leave the newer slot as a
// conflict copy whose metadata the sync tool kept under the main name.
TEST(CloudFolder, ACopyWithoutMetadataIsRankedByItsSumsAndTakesOverThePlayedTimeItOutranks) {
  struct Case {
    const char* what;
    int finished, stars;  // of the copy without metadata
    bool mainPlayed;      // the main file has metadata
    int opened;           // levels open after the read
    double playedBefore;  // the played time the next write counts on from
  } cases[] = {
      {"ahead in both sums", 30, 80, true, 30, 900},
      {"equal sums", 9, 20, true, 9, 900},
      {"ahead in levels, behind in leaves", 30, 18, true, 9, 900},
      {"the only copy, without metadata", 4, 6, false, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    putLocalSave(run, recordWithSums(1, 0));
    // Without this the folder holds only the copy below, and its played time has to count from
    // zero.
    if (c.mainPlayed) putInCloud(run, brindle::encodePlayerData(recordWithSums(9, 20)), 900);
    ASSERT_TRUE(testing_support::succeeded(
        eng::writeFileAtomically(cloudFolder(run) / "SAVEGAME.sync-conflict-20261224-101500-ABCDEFG",
                                 brindle::encodePlayerData(recordWithSums(c.finished, c.stars)))));
    run.load("Level_1");
    run.driver().step(2);
    readCloud(run);
    // The copy displaces the main file only if it is not behind in either sum: 30/80 wins over
    // 9/20, while 30/18 loses through its leaves. With equal sums either choice opens 9 levels.
    EXPECT_EQ(sum(saves().finishedLevel), c.opened);
    writeCloud(run);
    auto main = eng::readSlotMetadata(cloudFolder(run) / "SAVEGAME.json");
    ASSERT_TRUE(main);
    // A copy that was opened has no played time of its own, so the write counts on from the 900
    // seconds of the file it outranked and no time is lost.
    EXPECT_NEAR(main->playedSeconds, c.playedBefore + run.engine().time().realtimeSinceStartup, 0.2);
  }
}

TEST(CloudFolder, TheEmptySettingOpensTheSlotAsNeverWrittenAndTheNextWriteFillsIt) {
  GameRun run;
  putLocalSave(run, recordWithSums(3, 6));
  // The slot is far ahead of the local record, so opening it for real would show in the sum and in
  // the played time.
  putInCloud(run, brindle::encodePlayerData(recordWithSums(20, 50)), 300);
  eng::setGameServiceMode(eng::GameServiceMode::Empty);
  run.load("Level_1");
  run.driver().step(2);
  readCloud(run);
  EXPECT_EQ(logCount(run.engine().log(), "Cloud slot is empty: nothing to load"), 1);
  EXPECT_EQ(sum(saves().finishedLevel), 3);
  writeCloud(run);
  auto metadata = eng::readSlotMetadata(cloudFolder(run) / "SAVEGAME.json");
  ASSERT_TRUE(metadata);
  EXPECT_LT(metadata->playedSeconds, 300);  // counted from an empty slot, not the old one
  // The write replaces the 20 levels of the old slot with the local 3, since the slot was opened
  // as an empty one.
  EXPECT_EQ(level_test::readFile(cloudFolder(run) / "SAVEGAME"), brindle::encodePlayerData(recordWithSums(3, 6)));
}

TEST(Achievements, ALevelsWinReportsItsAchievementOnlyWhereTheSceneHoldsTheTrigger) {
  struct Case {
    const char* level;
    const char* id;  // empty: none is reported
  } cases[] = {{"Level_3", "brindle-achieve-01"},
               {"Level_11", "brindle-achieve-02"},
               {"Level_22", "brindle-achieve-03"},
               {"Level_33", "brindle-achieve-04"},
               {"Level_44", "brindle-achieve-05"},
               {"Level_60", "brindle-achieve-06"},
               {"Level_4", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GameRun run;
    run.load(c.level);
    run.driver().step(2);
    cloud_test::win(run);
    ASSERT_TRUE(run.engine().findObjectOfType<brindle::PlayerCollider>()->isWin);
    run.driver().step(2);
    int reports = 0;
    // The reports of all achievements are added up, so one that is reported in the wrong level
    // breaks the total even when the expected one is right.
    for (const auto& a : localService().achievementSetup()) reports += localService().reportsOf(a.id);
    if (*c.id) {
      EXPECT_EQ(localService().reportsOf(c.id), 1);
      EXPECT_GT(localService().unlockedAt(c.id), 0);
    }
    EXPECT_EQ(reports, *c.id ? 1 : 0);
  }
}

TEST(Achievements, WinningLevelSixtyWithAllLeavesUnlocksBothAndTheLeavesOneIsReportedAgain) {
  GameRun run;
  // 177 is 59 * 3: levels 1 to 59 have all their leaves and level 60 has none, so only this win
  // can complete the number.
  brindle::PlayerData full = recordWithSums(60, 177);
  putLocalSave(run, full);
  ASSERT_TRUE(
      testing_support::succeeded(run.engine().loadSceneFile(cloud_test::fixtureScene("Level60_Achievement.json"), 72)));
  run.driver().step(2);
  cloud_test::win(run);
  run.driver().step(2);
  EXPECT_EQ(localService().reportsOf(service().achievementAllLevelsCompleted), 1);
  EXPECT_EQ(localService().reportsOf(service().achievementMaximumNumberOfLeaves), 1);
  const std::int64_t unlocked = localService().unlockedAt(service().achievementMaximumNumberOfLeaves);
  EXPECT_GT(unlocked, 0);

  // Loading the scene again allows a second win in the same game, now with a record that was
  // already full.
  ASSERT_TRUE(
      testing_support::succeeded(run.engine().loadSceneFile(cloud_test::fixtureScene("Level60_Achievement.json"), 72)));
  run.driver().step(2);
  cloud_test::win(run);
  run.driver().step(2);
  EXPECT_EQ(localService().reportsOf(service().achievementMaximumNumberOfLeaves), 2);
  // The repeated report counts, but the time of the first unlock must stay.
  EXPECT_EQ(localService().unlockedAt(service().achievementMaximumNumberOfLeaves), unlocked);
}

TEST(Achievements, TheEasterEggReportsOncePerVisit) {
  GameRun run;
  const std::string egg = "brindle-achieve-08";
  for (int visit = 1; visit <= 2; ++visit) {
    // Loading the level again brings the egg back, which the check for a found object on the
    // second visit relies on.
    run.load("Level_2");
    run.driver().step(2);
    eng::GameObject* found = run.engine().find("EasterEgg");
    ASSERT_NE(found, nullptr);
    auto* body = run.engine().findObjectOfType<brindle::PlayerCollider>();
    // Without gravity the body stays where the test puts it during the steps.
    body->playerRigb->gravityScale = 0;
    // The egg may go at the first touch: the second touches where it was.
    const eng::Vec3 eggAt = found->transform().position();
    // The body is moved away between the touches so that the second is a new contact and not the
    // first one going on. The position is a copy, because the egg may be gone by then.
    for (int touch = 0; touch < 2; ++touch) {
      body->transform().setPosition(eggAt);
      run.driver().step(3);
      body->transform().setPosition({0, 0, 0});
      run.driver().step(3);
    }
    // Two touches on each visit must give one report, so the count equals the number of visits.
    EXPECT_EQ(localService().reportsOf(egg), visit);
    EXPECT_EQ(logCount(run.engine().log(), "Found Easter Egg"), visit);
    EXPECT_EQ(run.engine().find("EasterEgg"), nullptr);
  }
  EXPECT_GT(localService().unlockedAt(egg), 0);
}

}  // namespace
