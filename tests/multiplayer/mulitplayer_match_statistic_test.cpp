/*
 * Runs the match statistics component in a headless engine and compares what it holds in memory
 * with what it leaves on disk. Each test loads a small scene into a temporary data folder, reaches
 * the component through its static handle, and then changes, saves or reloads the record. Names
 * and win counts live in memory and reach the file through Save, while Load takes them back from a
 * file that holds two lists of four. The handle outlives a single run, so it has to be cleared
 * before another run can stand for a restart.
 */
#include "multiplayer/mulitplayer_match_statistic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/headless_driver.h"
#include "platform/storage/atomic_file.h"
#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf_test_support.h"
#include "support/succeeded.h"
#include "support/temp_dir.h"
#include "support/test_file_calls.h"

namespace brindle {
namespace {

using Names = MulitplayerMatchStatistic::Names;
using Wins = MulitplayerMatchStatistic::Wins;

const std::string kScene = std::string(BRINDLE_TEST_FIXTURES) + "/scenes/MatchStatistics.json";

// One run of the game on a data folder that outlives it, so a second run is a restart.
class GameRun {
 public:
  explicit GameRun(const std::filesystem::path& dataDir) : driver_(config(dataDir)) {}

  eng::HeadlessDriver& driver() { return driver_; }
  eng::Engine& engine() { return driver_.engine(); }
  // Loads the scene that carries a statistics component, as every level scene does.
  void loadScene() {
    // A failed ASSERT leaves just this helper; the calling test carries on, which is why some
    // tests check the handle for null afterwards.
    ASSERT_TRUE(testing_support::succeeded(engine().loadSceneFile(kScene)));
    driver_.step();
  }
  MulitplayerMatchStatistic* statistics() { return MulitplayerMatchStatistic::mulitplayerMatchStatistic.get(); }
  // Searches every line logged since the run began, so a negative check covers the whole run and
  // not just the latest call.
  bool logged(std::string_view part) {
    const auto& lines = driver_.engine().log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
  }

 private:
  // Static, because it is called while the driver is still being constructed and must not touch
  // the object's members.
  static eng::EngineConfig config(const std::filesystem::path& dataDir) {
    eng::EngineConfig c;
    c.logToStderr = false;
    c.assetsDir = BRINDLE_TEST_FIXTURES;
    c.dataDir = dataDir;
    return c;
  }
  eng::HeadlessDriver driver_;
};

class MatchStatistics : public ::testing::Test {
 protected:
  // The handle is static and would otherwise carry over from the test before, and the component of
  // the next scene would then count as a second one and remove itself.
  void SetUp() override { MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset(); }

  std::filesystem::path file() const { return data.path() / "MultiplayerSave.dat"; }
  // The placeholder text turns a missing file into an ordinary mismatch in the byte comparisons,
  // with a readable message.
  std::string fileBytes() const { return eng::readWholeFile(file()).value_or("<no file>"); }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // next load. Binary mode keeps them unchanged on every platform.
  void writeFile(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }

  // What the setup screen does once everyone is ready.
  static void setUpSeries(MulitplayerMatchStatistic& statistics) {
    statistics.SetNames({"Ann", "Bo", "Cy", "Di"});
    // The wins are reset before the save, so the file of a new series begins with four zeros.
    statistics.ResetMatchWins();
    statistics.Save();
  }

  // Belongs to the fixture and not to a run, so two runs in one test share the folder and the
  // second finds what the first saved.
  testing_support::TempDir data;
};

TEST_F(MatchStatistics, FirstRunWithoutAFileHasFourMissingNamesAndNoWins) {
  GameRun run(data.path());
  run.loadScene();
  MulitplayerMatchStatistic* statistics = run.statistics();
  ASSERT_NE(statistics, nullptr);
  EXPECT_EQ(statistics->playerNames, Names{});
  EXPECT_EQ(statistics->matchesWins, (Wins{0, 0, 0, 0}));
  EXPECT_EQ(statistics->numberOfMatches, 0);
  EXPECT_EQ(statistics->activeMatchNumber, 0);
  EXPECT_FALSE(statistics->multiplayerMatchData);
  EXPECT_TRUE(statistics->gameObject().isKept());
  EXPECT_FALSE(std::filesystem::exists(file())) << "reading writes nothing";
}

TEST_F(MatchStatistics, ASetupWritesTheStandardWritersBytes) {
  GameRun run(data.path());
  run.loadScene();
  setUpSeries(*run.statistics());
  // Comparing raw bytes instead of decoded values also catches changes in layout that the
  // project's own decoder would accept.
  EXPECT_EQ(fileBytes(), nrbf_test::readFixture("match_setup.dat"));
  EXPECT_TRUE(run.logged("MulitplayerMatchStatistic: Save Data"));
  ASSERT_TRUE(run.statistics()->multiplayerMatchData);
  EXPECT_EQ(run.statistics()->multiplayerMatchData->playerNames,
            (std::vector<std::optional<std::string>>{"Ann", "Bo", "Cy", "Di"}));
}

// Wins are only written when a series begins: rounds and quitting leave the setup's zeros.
TEST_F(MatchStatistics, WinsOfARoundSeriesStayInMemoryAndARestartBringsBackTheSetup) {
  {
    GameRun run(data.path());
    run.loadScene();
    setUpSeries(*run.statistics());
    MulitplayerMatchStatistic* statistics = run.statistics();
    // Slot 1 wins twice and slot 0 once, which gives {1, 2, 0, 0} in memory. The file is compared
    // with the setup bytes afterwards, and again after quitting.
    for (int winner : {1, 1, 0}) {
      run.loadScene();  // each round replays the level by reloading its scene
      ASSERT_EQ(run.statistics(), statistics) << "the statistics survive scene loads";
      run.statistics()->AddWin(winner);
    }
    EXPECT_EQ(statistics->matchesWins, (Wins{1, 2, 0, 0}));
    EXPECT_EQ(fileBytes(), nrbf_test::readFixture("match_setup.dat"));
    run.engine().quit();
    EXPECT_EQ(fileBytes(), nrbf_test::readFixture("match_setup.dat"));
  }
  // The first engine is gone at the end of the block above, but the static handle is not part of
  // it. Clearing it lets the second run begin as a new process would, with the file as its sole
  // source.
  MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
  GameRun restart(data.path());
  restart.loadScene();
  EXPECT_EQ(restart.statistics()->playerNames, (Names{"Ann", "Bo", "Cy", "Di"}));
  EXPECT_EQ(restart.statistics()->matchesWins, (Wins{0, 0, 0, 0}));
}

TEST_F(MatchStatistics, ASecondComponentRemovesItselfAndChangesNothingInTheFirst) {
  GameRun run(data.path());
  run.loadScene();
  MulitplayerMatchStatistic* first = run.statistics();
  setUpSeries(*first);
  first->AddWin(2);
  // A list of two replaces slots 0 and 1 and leaves the rest: Eve comes in, the second name
  // becomes missing, and Cy and Di stay. Memory now differs from the file, so a reload into the
  // first component would show.
  first->SetNames({"Eve", std::nullopt});  // in memory only; the file still holds Ann to Di

  run.loadScene();  // a later scene with a statistics component of its own, which reads the file
  EXPECT_EQ(run.statistics(), first);
  // A count of one proves that the newcomer is really gone from the scene and not merely ignored
  // by the handle.
  EXPECT_EQ(run.engine().findObjectsOfType<MulitplayerMatchStatistic>().size(), 1u);
  EXPECT_EQ(first->playerNames, (Names{"Eve", std::nullopt, "Cy", "Di"}));
  EXPECT_EQ(first->matchesWins, (Wins{0, 0, 1, 0}));
  EXPECT_EQ(fileBytes(), nrbf_test::readFixture("match_setup.dat"));
}

TEST_F(MatchStatistics, ReadsNamesThatAreMissingRepeatedOrNotAscii) {
  struct Case {
    const char* name;
    std::string bytes;
    Names names;
  };
  const std::vector<Case> cases = {
      {"one string object referred to twice", nrbf_test::readFixture("match_shared_name.dat"),
       Names{"Bo", "Cy", "Bo", std::nullopt}},
      {"empty, missing and non-ASCII names",
       encodeMultiplayerMatchData(
           {std::vector<std::optional<std::string>>{"", std::nullopt, "Zo\u00eb", "\u6771\u4eac \U0001F98A"},
            std::vector<std::int32_t>{4, 0, 0, 9}, 1, 2}),
       Names{"", std::nullopt, "Zo\u00eb", "\u6771\u4eac \U0001F98A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
    writeFile(c.bytes);
    GameRun run(data.path());
    run.loadScene();
    EXPECT_EQ(run.statistics()->playerNames, c.names);
    // A missing name inside a list of four is valid data. It must not be confused with a missing
    // list, which makes the whole file unacceptable.
    EXPECT_FALSE(run.logged("not adopted"));
  }
}

TEST_F(MatchStatistics, AFileWithoutTwoListsOfFourIsNotAdoptedAndIsSetAside) {
  const std::string setup = nrbf_test::readFixture("match_setup.dat");
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Each case breaks one requirement: a complete stream, the right format, the right class, both
  // lists present, and four entries in each. The reason is a part of the logged message, so a file
  // refused on other grounds fails the test.
  const std::vector<Case> cases = {
      {"cut short", setup.substr(0, 200), "the data ends inside"},
      {"not the format", "Ann,Bo,Cy,Di\n", "does not start with a stream header"},
      {"a save file", nrbf_test::readFixture("player_fresh.dat"), "of class \"PlayerData\""},
      {"both lists null", nrbf_test::readFixture("match_null_lists.dat"),
       "playerNames is null and matchesWins is null"},
      {"no name list", nrbf_test::readFixture("match_wins_only.dat"), "playerNames is null"},
      {"three names",
       encodeMultiplayerMatchData(
           {std::vector<std::optional<std::string>>{"A", "B", "C"}, std::vector<std::int32_t>(4, 0), 0, 0}),
       "playerNames has 3 entries"},
      {"five wins",
       encodeMultiplayerMatchData({std::vector<std::optional<std::string>>(4), std::vector<std::int32_t>(5, 1), 0, 0}),
       "matchesWins has 5 entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MulitplayerMatchStatistic::mulitplayerMatchStatistic.reset();
    GameRun run(data.path());
    run.loadScene();
    MulitplayerMatchStatistic* statistics = run.statistics();
    setUpSeries(*statistics);
    statistics->AddWin(3);
    // Written after the setup, because the Save in setUpSeries would otherwise replace these
    // bytes.
    writeFile(c.bytes);

    // Load is called on a component that already holds values, so the checks show that a rejected
    // file changes neither the names nor the win just added to slot 3.
    statistics->Load();
    EXPECT_EQ(statistics->playerNames, (Names{"Ann", "Bo", "Cy", "Di"}));
    EXPECT_EQ(statistics->matchesWins, (Wins{0, 0, 0, 1}));
    EXPECT_TRUE(run.logged(std::string("MulitplayerMatchStatistic: Statistics file not adopted (")));
    EXPECT_TRUE(run.logged(c.reason)) << run.engine().log().lines().back();
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(eng::readWholeFile(data.path() / "MultiplayerSave.dat.damaged"), c.bytes) << "kept to look into";
  }
}

TEST_F(MatchStatistics, AFailedWriteIsLoggedAsAFailureAndKeepsTheRecordInMemory) {
  GameRun run(data.path());
  run.loadScene();
  // The folder is created after the scene has loaded, so the load still meets an empty data folder
  // and the failure comes from Save alone.
  std::filesystem::create_directory(file());  // nothing can be renamed over a folder
  setUpSeries(*run.statistics());
  EXPECT_TRUE(run.logged("MulitplayerMatchStatistic: Save Failed: "));
  EXPECT_FALSE(run.logged("MulitplayerMatchStatistic: Save Data"));
  EXPECT_TRUE(std::filesystem::is_directory(file()));
  // The record is built even though the write failed, so the running game keeps its data.
  EXPECT_TRUE(run.statistics()->multiplayerMatchData);
}

TEST_F(MatchStatistics, TheTestEntryPointSetsBothCountersAndOnlyTheFileCarriesThem) {
  GameRun run(data.path());
  run.loadScene();
  // The operation is looked up by its text name, so renaming the method or changing its unusual
  // capitals breaks this call.
  ASSERT_TRUE(run.engine().callOperation(*run.statistics(), "TestFunctionSetMAtchesandActiveMatch"));
  // A value other than 0 is set first; without it the later check for 0 would pass even if the
  // method left this counter alone.
  run.statistics()->activeMatchNumber = 3;
  run.statistics()->TestFunctionSetMAtchesandActiveMatch();
  EXPECT_EQ(run.statistics()->numberOfMatches, 5);
  EXPECT_EQ(run.statistics()->activeMatchNumber, 0);
  run.statistics()->Save();
  const auto record = decodeMultiplayerMatchData(fileBytes());
  ASSERT_TRUE(record) << record.message();
  EXPECT_EQ(record->numberOfMatches, 5);
  // No names were set, yet the file still holds a list of four missing entries. A null or shorter
  // list would not be adopted on the next load.
  EXPECT_EQ(record->playerNames, (std::vector<std::optional<std::string>>(4)));
}

TEST_F(MatchStatistics, AddWinCountsOnlyTheFourSlots) {
  GameRun run(data.path());
  run.loadScene();
  // Slots -1 and 4 lie just outside the range and are dropped. Slot 0 counts once and slot 3
  // twice, which gives {1, 0, 0, 2}.
  for (int slot : {-1, 0, 3, 4, 3}) run.statistics()->AddWin(slot);
  EXPECT_EQ(run.statistics()->matchesWins, (Wins{1, 0, 0, 2}));
  EXPECT_TRUE(run.logged("MulitplayerMatchStatistic: AddWin ignored for slot 4"));
}

TEST_F(MatchStatistics, ARefusedFileIsKeptUnreadAndReplacedOnlyOnceItReads) {
  const std::string earlier = nrbf_test::readFixture("match_setup.dat");
  writeFile(earlier);
  testing_support::TestFileCalls calls;
  // The fault has to be in place before the scene loads, because that is when the component first
  // tries to read the file.
  calls.failWith(testing_support::FileCall::Open, "MultiplayerSave.dat", EACCES);
  GameRun run(data.path());
  run.loadScene();
  MulitplayerMatchStatistic* statistics = run.statistics();
  EXPECT_EQ(statistics->playerNames, Names{});
  // A file that cannot be opened is treated differently from a damaged one: its content is
  // unknown, so it stays under its own name and is not set aside.
  EXPECT_TRUE(statistics->statisticsFileRefused());
  EXPECT_FALSE(std::filesystem::exists(data.path() / "MultiplayerSave.dat.damaged"));
  EXPECT_TRUE(run.logged("Statistics file cannot be read (Permission denied)"));

  statistics->SetNames({"Eve", "Fay", "Gus", "Hal"});
  statistics->ResetMatchWins();
  // While the file still refuses to be read, Save gives up instead of writing over it, since it
  // may hold a good earlier series.
  statistics->Save();
  std::ostringstream onDisk;
  onDisk << std::ifstream(file(), std::ios::binary).rdbuf();  // past the refusing calls
  EXPECT_EQ(onDisk.str(), earlier);
  EXPECT_TRUE(run.logged("Save Failed: the statistics file still cannot be read"));
  EXPECT_TRUE(run.logged("Progress cannot be saved"));

  calls.clearFaults();
  // Now the file can be read, so the same call goes through. The names set in memory during the
  // refusal win over the earlier ones on disk.
  statistics->Save();
  auto saved = decodeMultiplayerMatchData(fileBytes());
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(saved->playerNames, (std::vector<std::optional<std::string>>{"Eve", "Fay", "Gus", "Hal"}));
}

}  // namespace
}  // namespace brindle
