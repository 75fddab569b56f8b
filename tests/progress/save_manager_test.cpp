/*
 * Runs SaveLoadManager against real files in a temporary folder and checks what it loads, what it
 * keeps in memory and what it writes. A typical test starts an engine on that folder, adds the
 * manager, which loads at once, changes some entries, and then saves or quits. Results are checked
 * as file bytes against fixtures, as decoded arrays, or as lines in the engine's log. The folder
 * outlives the engines, so a test can put a file there beforehand or start a second run on the
 * first one's save. Bytes that do not decode are moved aside, while a file that cannot be read
 * stays in place until a later save can merge it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/temp_dir.h"
#include "../support/test_file_calls.h"
#include "platform/core/engine.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/save_load_manager.h"

namespace {

using brindle::PlayerData;
using brindle::SaveLoadManager;

// A file that cannot be opened reads as an empty string, so a test that cares whether a file is
// there has to ask with exists.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the old content. The stream closes on return, so a manager added afterwards sees all
// the bytes.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string fixture(const char* name) { return readFile(std::filesystem::path(BRINDLE_TEST_FIXTURES) / "nrbf" / name); }

class SaveManagerTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so tests do not share a folder. Engines
  // local to a test body are destroyed before it.
  testing_support::TempDir dir;
  std::filesystem::path saveFile() const { return dir.path() / "GameSav120.dat"; }

  std::unique_ptr<eng::Engine> startEngine() {
    eng::EngineConfig config;
    config.logToStderr = false;
    config.dataDir = dir.path();
    return std::make_unique<eng::Engine>(config);
  }
  // The manager loads its record inside addComponent, so a save file or a fault must be in place
  // before this call. The engine owns the component, and the returned pointer is of no use once
  // the engine is gone.
  SaveLoadManager* addManager(eng::Engine& engine) {
    return engine.createObject("Managers")->addComponent<SaveLoadManager>();
  }
};

TEST_F(SaveManagerTest, AFreshStartAndAQuitWriteTheFreshRecord) {
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  EXPECT_TRUE(engine->log().contains("SaveLoadManager: Load Data"));
  // With no file to read, the fresh record exists only in the manager's arrays. Loading writes
  // nothing, and getPlayerData stays empty until a record is read, saved or adopted.
  EXPECT_FALSE(std::filesystem::exists(saveFile()));
  EXPECT_FALSE(manager->getPlayerData().has_value());
  EXPECT_EQ(manager->finishedLevel[0], 1);
  EXPECT_EQ(manager->finishedLevel[1], 0);
  // Loading needs no frame, but the folder is logged by the manager's start, which runs in the
  // first frame.
  engine->runFrame(1.0 / 60);
  EXPECT_TRUE(engine->log().contains(dir.path().string()));  // the folder, at start

  // No Save was called, so the file compared below comes from quitting alone.
  engine->quit();
  EXPECT_EQ(readFile(saveFile()), fixture("player_fresh.dat"));
  EXPECT_TRUE(engine->log().contains("SaveLoadManager: Save Data"));
}

TEST_F(SaveManagerTest, OneThreeLeafWinOfLevelOneIsWrittenAsTheStandardWriterWouldWriteIt) {
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  // The argument is the index of the level that was won, and the entry after it is opened: 0 sets
  // finishedLevel[1]. SaveStars writes to the won level's own entry, here starsLevel[0].
  manager->UnlockNextLevel(0);
  manager->SaveStars(0, 3);
  manager->Save();
  EXPECT_EQ(readFile(saveFile()), fixture("player_one_win.dat"));
  ASSERT_TRUE(manager->getPlayerData().has_value());
  EXPECT_EQ(manager->getPlayerData()->finishedLevel, manager->finishedLevel);
}

TEST_F(SaveManagerTest, TheNextRunReadsTheRecordBack) {
  {
    // The block destroys the first engine before the next one starts, so the values checked below
    // can only have come through the file.
    auto engine = startEngine();
    SaveLoadManager* manager = addManager(*engine);
    manager->UnlockNextLevel(4);
    manager->SaveStars(4, 2);
    manager->Save();
  }
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  EXPECT_TRUE(engine->log().contains("Path: " + dir.path().string()));
  EXPECT_EQ(manager->finishedLevel[5], 1);
  EXPECT_EQ(manager->starsLevel[4], 2);
  EXPECT_EQ(manager->finishedLevel[0], 1);
  ASSERT_TRUE(manager->getPlayerData().has_value());
  EXPECT_EQ(manager->getPlayerData()->starsLevel, manager->starsLevel);
}

TEST_F(SaveManagerTest, LeafCountsNeverFallAndIndexesOutsideTheArraysAreIgnored) {
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  struct Case {
    int stored, offered, kept;
  };
  // The larger count wins: 3 then 2 stays 3, and 1 then 3 becomes 3.
  for (Case c : {Case{3, 2, 3}, Case{1, 3, 3}, Case{0, 0, 0}, Case{2, 2, 2}}) {
    manager->starsLevel[7] = c.stored;
    manager->SaveStars(7, c.offered);
    EXPECT_EQ(manager->starsLevel[7], c.kept) << c.stored << " then " << c.offered;
  }
  const auto opened = manager->finishedLevel;
  const auto stars = manager->starsLevel;
  // The two lists differ because UnlockNextLevel writes one entry further on. With 101 entries,
  // 100 is a valid index for SaveStars, but UnlockNextLevel(100) would need entry 101. In the same
  // way -1 is outside for SaveStars, while for UnlockNextLevel it would lead to entry 0, so that
  // list has -2 instead.
  for (int outside : {-5, -1, 101, 1000}) manager->SaveStars(outside, 3);
  for (int outside : {-5, -2, 100, 1000}) manager->UnlockNextLevel(outside);
  EXPECT_EQ(manager->finishedLevel, opened);
  EXPECT_EQ(manager->starsLevel, stars);

  manager->UnlockNextLevel(59);  // winning level 60 opens an entry no level uses
  EXPECT_EQ(manager->finishedLevel[60], 1);
  // The highest index that still has an effect: 99 + 1 is 100, the last entry.
  manager->UnlockNextLevel(99);
  EXPECT_EQ(manager->finishedLevel[100], 1);
}

TEST_F(SaveManagerTest, ALaterCopyRemovesItselfAndTheFirstStaysInCharge) {
  auto engine = startEngine();
  SaveLoadManager* first = addManager(*engine);
  first->SaveStars(2, 3);
  engine->runFrame(1.0 / 60);
  // A Ref turns false once its component is destroyed, which a plain pointer could not show.
  eng::Ref<SaveLoadManager> second = addManager(*engine);
  EXPECT_FALSE(second);  // destroyed inside its own awake
  EXPECT_EQ(SaveLoadManager::saveLoadManager.get(), first);
  engine->runFrame(1.0 / 60);
  // Only the first manager started (each start logs the data folder) or read the file.
  int starts = 0;
  // The whole line must equal the folder, so the "Path: " line that also contains it is not
  // counted.
  for (const auto& line : engine->log().lines()) starts += line == dir.path().string();
  EXPECT_EQ(starts, 1);
  int loads = 0;
  for (const auto& line : engine->log().lines()) loads += line == "SaveLoadManager: Load Data";
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(engine->findObjectsOfType<SaveLoadManager>().size(), 1u);
  EXPECT_EQ(SaveLoadManager::saveLoadManager->starsLevel[2], 3);
}

TEST_F(SaveManagerTest, AdoptedRecordsReplaceTheArraysWithoutWriting) {
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  PlayerData cloud = brindle::freshPlayerData();
  cloud.starsLevel[0] = 1;
  cloud.finishedLevel.resize(40, 1);  // a short record cannot make an index run past the end
  manager->SetPlayerData(cloud);
  EXPECT_FALSE(std::filesystem::exists(saveFile()));
  EXPECT_EQ(manager->starsLevel[0], 1);
  EXPECT_EQ(manager->finishedLevel.size(), brindle::kPlayerDataEntries);
  // The adopted finishedLevel had 40 entries. Had it not been filled up to 101, writing entry 81
  // would run past its end.
  manager->UnlockNextLevel(80);
  EXPECT_EQ(manager->finishedLevel[81], 1);
}

TEST_F(SaveManagerTest, DamagedFilesAreSetAsideAndTheFreshRecordIsUsed) {
  const std::string good = fixture("player_one_win.dat");
  std::string hugeLength = good;
  hugeLength[hugeLength.find("PlayerData") - 1] = '\x7f';  // a string length past the end
  std::string arrayLength = good;
  // The first array's length field becomes 2^31 - 1.
  std::size_t arrayRecord = good.find('\x0f');
  // One type byte and a four-byte id come before the length, hence the offset of 5. The length is
  // stored with its lowest byte first, so ff ff ff 7f is 2^31 - 1.
  arrayLength.replace(arrayRecord + 5, 4, std::string("\xff\xff\xff\x7f", 4));
  std::string wrongRoot = good;
  // The new name is also ten characters long, so the string lengths still fit and only the class
  // name is wrong.
  wrongRoot.replace(wrongRoot.find("PlayerData"), 10, "PlayerDatb");
  std::string wrongHeader = good;
  wrongHeader[13] = 2;  // major version 2

  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"wrong header", wrongHeader},
      {"huge string length", hugeLength},
      {"huge array length", arrayLength},
      {"wrong root class", wrongRoot},
      {"not the format at all", std::string(2000, 'x')},
  };
  for (const Case& c : cases) {
    // The cases share one folder. Without this, the damaged copy of the case before could be taken
    // for this one's.
    std::filesystem::remove(dir.path() / "GameSav120.dat.damaged");
    writeFile(saveFile(), c.bytes);
    auto engine = startEngine();
    SaveLoadManager* manager = addManager(*engine);
    EXPECT_EQ(manager->finishedLevel[1], 0) << c.what;
    EXPECT_EQ(manager->starsLevel[0], 0) << c.what;
    EXPECT_EQ(manager->finishedLevel[0], 1) << c.what;
    EXPECT_FALSE(manager->getPlayerData().has_value()) << c.what;
    // The damaged bytes are kept unchanged under the new name, and the save path is left free.
    // Only the quit below writes a fresh record there.
    EXPECT_EQ(readFile(dir.path() / "GameSav120.dat.damaged"), c.bytes) << c.what;
    EXPECT_FALSE(std::filesystem::exists(saveFile())) << c.what;
    engine->quit();
    EXPECT_EQ(readFile(saveFile()), fixture("player_fresh.dat")) << c.what;
  }
}

TEST_F(SaveManagerTest, ArraysOfOtherLengthsAreReadAsTheFormatAllows) {
  writeFile(saveFile(), fixture("player_other_lengths.dat"));
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  // The expected arrays come from the decoder itself, so this checks that the manager takes them
  // over as decoded, and that an unusual length does not count as damage.
  auto decoded = brindle::decodePlayerData(fixture("player_other_lengths.dat"));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(manager->finishedLevel, decoded->finishedLevel);
  EXPECT_EQ(manager->starsLevel, decoded->starsLevel);
  EXPECT_EQ(manager->finishedLevel.size(), brindle::kPlayerDataEntries);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "GameSav120.dat.damaged"));
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheOldFileAndIsNotLoggedAsASuccess) {
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  // A good save first, so that there is an old file to keep. The log is cleared afterwards so that
  // the failure's line can be counted alone.
  manager->Save();
  const std::string before = readFile(saveFile());
  engine->log().clear();

  // A folder where the file's folder should be makes every write fail.
  manager->folderName = "/blocked/GameSav120.dat";
  writeFile(dir.path() / "blocked", "a file, not a folder");
  manager->SaveStars(0, 3);
  manager->Save();
  EXPECT_FALSE(engine->log().contains("SaveLoadManager: Save Data"));
  // SaveStars logs nothing, and the failed save logs one line.
  ASSERT_EQ(engine->log().lines().size(), 1u);
  EXPECT_EQ(engine->log().lines()[0].rfind("SaveLoadManager: Save Failed: ", 0), 0u) << engine->log().lines()[0];
  EXPECT_EQ(readFile(saveFile()), before);
}

TEST_F(SaveManagerTest, AFailedSyncOfTheFolderAfterTheRenameIsAFailedSave) {
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  testing_support::TestFileCalls calls;
  // By the time the folder is synced the new file already has its final name. A rename that is not
  // synced can still be lost in a crash, so the save must not be reported as done.
  calls.failWith(testing_support::FileCall::FolderFsync, dir.path().string(), EIO);
  manager->Save();
  EXPECT_FALSE(engine->log().contains("SaveLoadManager: Save Data"));
  EXPECT_TRUE(engine->log().contains("SaveLoadManager: Save Failed: cannot sync folder " + dir.path().string() +
                                     ": Input/output error"));
}

// A save file the system will not let be read (another owner, a failing disk) may hold the
// whole progress: it is neither set aside nor replaced, but read again before each save.
TEST_F(SaveManagerTest, ARefusedSaveFileIsNotDamageAndIsMergedOnceItReads) {
  using testing_support::FileCall;
  struct Case {
    FileCall call;
    int error;
  } cases[] = {{FileCall::Open, EACCES}, {FileCall::Open, EPERM}, {FileCall::Read, EIO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    const std::string onDisk = fixture("player_one_win.dat");  // levels 1 and 2 open, 3 leaves in level 1
    writeFile(saveFile(), onDisk);
    testing_support::TestFileCalls calls;
    // Set before the manager is added, because that is when it first tries to read the file.
    calls.failWith(c.call, "GameSav120.dat", c.error);
    auto engine = startEngine();
    SaveLoadManager* manager = addManager(*engine);
    EXPECT_EQ(manager->finishedLevel[1], 0) << "the fresh record is played";
    EXPECT_FALSE(manager->getPlayerData().has_value());
    EXPECT_TRUE(manager->saveFileRefused());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "GameSav120.dat.damaged"));

    // Wins of this run while the file still cannot be read: nothing is written.
    manager->UnlockNextLevel(2);
    manager->SaveStars(0, 1);
    manager->SaveStars(2, 2);
    manager->Save();
    manager->Save();
    EXPECT_EQ(readFile(saveFile()), onDisk);
    EXPECT_FALSE(engine->log().contains("SaveLoadManager: Save Data"));
    EXPECT_FALSE(manager->getPlayerData().has_value()) << "no fresh record to stand in for the unread one";
    // Two saves have failed by now, yet only one warning object may exist.
    int toasts = 0;
    for (eng::GameObject* root : engine->rootObjects()) toasts += root->name == "ProgressWarning";
    EXPECT_EQ(toasts, 1) << "the player is told once";

    calls.clearFaults();
    // This save reads the file first and keeps the larger value of each entry. For finishedLevel,
    // 1 1 0 0 on disk and 1 0 0 1 in memory give 1 1 0 1. For starsLevel, 3 0 0 and 1 0 2 give 3 0
    // 2.
    manager->Save();
    EXPECT_TRUE(engine->log().contains("SaveLoadManager: Save Data"));
    auto saved = brindle::decodePlayerData(readFile(saveFile()));
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(std::vector<std::int32_t>(saved->finishedLevel.begin(), saved->finishedLevel.begin() + 4),
              (std::vector<std::int32_t>{1, 1, 0, 1}));
    EXPECT_EQ(std::vector<std::int32_t>(saved->starsLevel.begin(), saved->starsLevel.begin() + 3),
              (std::vector<std::int32_t>{3, 0, 2}));
    EXPECT_FALSE(manager->saveFileRefused());
  }
}

TEST_F(SaveManagerTest, ARefusedFileThatReadsLaterButDoesNotDecodeIsDamageAndReplaced) {
  writeFile(saveFile(), "not a record");
  testing_support::TestFileCalls calls;
  calls.failWith(testing_support::FileCall::Read, "GameSav120.dat", EIO);
  auto engine = startEngine();
  SaveLoadManager* manager = addManager(*engine);
  // The first read failed, so the content could not be judged at load. Only the read made by Save
  // below finds that it does not decode, sets it aside and writes this run's record.
  calls.clearFaults();
  manager->SaveStars(0, 2);
  manager->Save();
  EXPECT_EQ(readFile(dir.path() / "GameSav120.dat.damaged"), "not a record");
  auto saved = brindle::decodePlayerData(readFile(saveFile()));
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved->starsLevel[0], 2);
}

// Does not use the fixture, because startEngine there sets a data folder. Without one the path is
// empty, and Save logs a failure with its reason.
TEST(SaveManagerWithoutDataFolder, NothingIsReadOrWrittenAndTheSaveSaysSo) {
  eng::EngineConfig config;
  config.logToStderr = false;
  eng::Engine engine(config);
  SaveLoadManager* manager = engine.createObject("Managers")->addComponent<SaveLoadManager>();
  EXPECT_EQ(manager->saveFilePath(), "");
  manager->Save();
  EXPECT_FALSE(engine.log().contains("SaveLoadManager: Save Data"));
  EXPECT_TRUE(engine.log().contains("SaveLoadManager: Save Failed: the run has no data folder"));
}

}  // namespace
