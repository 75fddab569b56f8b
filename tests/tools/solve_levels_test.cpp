// The level solver finds a three-leaf win where there is one, writes it as a replay that the
// game plays to a win, keeps a replay that still wins, and says so when it finds none.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "../level/level_test_support.h"
#include "../support/run_program.h"
#include "app/headless_run.h"
#include "progress/nrbf/player_data_codec.h"
#include "support/succeeded.h"

namespace {

const std::string kRoom = std::string(BRINDLE_TEST_FIXTURES) + "/scenes/Solver_Room.json";
const std::string kClosed = std::string(BRINDLE_TEST_FIXTURES) + "/scenes/Solver_Closed.json";
// Twelve angles by six holds make 72 first shots, the figure the first test expects as "tried".
// The trailing space matters, because the tests append the next option straight to this string.
const std::string kCoarseGrid = " --jobs 2 --angles 12 --holds 6 ";

// Parses the file afresh on each call, so a report rewritten by a later run is seen. A missing
// "levels" or index makes at() throw, which fails the test.
nlohmann::json levelReport(const std::filesystem::path& file, std::size_t index) {
  return nlohmann::json::parse(level_test::readFile(file)).at("levels").at(index);
}

// Plays a replay on a scene file the way the command line plays one, and reads the save.
brindle::PlayerData playToTheEnd(const std::string& scene, const std::filesystem::path& replay,
                                 const std::filesystem::path& data) {
  // The engine gets the caller's scratch directory, and the save is read back from there at the
  // end.
  eng::Engine engine(level_test::gameConfig(data));
  EXPECT_TRUE(testing_support::succeeded(engine.loadSceneFile(scene)));
  eng::Result<eng::Replay> parsed = eng::loadReplayFile(replay);
  EXPECT_TRUE(parsed.ok()) << parsed.message();
  eng::ReplayPlayer player(parsed->events);
  // At least one frame runs even for a replay that ends at time zero. The small tolerance keeps
  // rounding in the summed frame times from adding a frame past the end.
  do {
    app::runReplayFrame(engine, player);
  } while (engine.time().unscaledTime < player.endTime() - 1e-9);
  // Quitting comes before the read, so anything the game saves on its way out is already in the
  // file.
  engine.quit();
  auto record = brindle::decodePlayerData(level_test::readFile(data / "GameSav120.dat"));
  EXPECT_TRUE(record.ok()) << record.message();
  // EXPECT_TRUE does not leave the function, so a refused record still needs something to return;
  // the test has failed by then.
  return record.ok() ? *record : brindle::PlayerData{};
}

TEST(SolveLevels, FindsAOneShotWinAndWritesAReplayThatWinsWithThreeLeaves) {
  testing_support::TempDir out, data;
  auto run = testing_support::runProgram(
      BRINDLE_SOLVE_LEVELS,
      kCoarseGrid + "--replays " + out.path().string() + " --report " + (out / "report.json").string() + " " + kRoom);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json report = levelReport(out / "report.json", 0);
  EXPECT_EQ(report["fewestShots"], 1);
  EXPECT_EQ(report["tried"], 72);
  const int wins = report["firstShotWins"];
  EXPECT_GT(wins, 0);
  EXPECT_LT(wins, 72) << "most aims of the grid fall short of or over the finish";
  // With 18 wins, for example, the share is 18 / 72 = 0.25 and the hardness log10(4), about 0.602.
  // The bounds on wins above keep both the division and the logarithm finite.
  EXPECT_DOUBLE_EQ(report["winningShare"].get<double>(), wins / 72.0);
  EXPECT_NEAR(report["hardness"].get<double>(), std::log10(72.0 / wins), 1e-9);

  const brindle::PlayerData record = playToTheEnd(kRoom, out / "Solver_Room.replay", data.path());
  // Stops the test before the entries are indexed. A record that decodes has 1 in finishedLevel[0]
  // whether or not anything was won, so entry 1 is the one that shows the win.
  ASSERT_EQ(record.starsLevel.size(), 101u);
  EXPECT_EQ(record.finishedLevel[1], 1);
  EXPECT_EQ(record.starsLevel[0], 3);
}

TEST(SolveLevels, KeepsAReplayThatStillWinsAndReplacesOneThatNoLongerDoes) {
  testing_support::TempDir out;
  // The extra line makes the file differ from what a fresh search would write, so the byte
  // comparison below can tell a kept replay from a rewritten one.
  const std::string kept = level_test::readFile(std::filesystem::path(BRINDLE_REPLAYS) / "Level_1.replay") + "# kept\n";
  { std::ofstream(out / "Level_1.replay") << kept; }
  auto run =
      testing_support::runProgram(BRINDLE_SOLVE_LEVELS, kCoarseGrid + "--replays " + out.path().string() +
                                                            " --report " + (out / "r.json").string() + " Level_1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(levelReport(out / "r.json", 0)["keptReplay"], true);
  EXPECT_EQ(level_test::readFile(out / "Level_1.replay"), kept);

  // A search that finds no win (one aim, straight up, in a room that allows no second shot)
  // still counts the kept replay's one shot.
  run =
      testing_support::runProgram(BRINDLE_SOLVE_LEVELS, kCoarseGrid + "--replays " + out.path().string() + " " + kRoom);
  ASSERT_EQ(run.status, 0) << run.err;
  // Relies on the winning Solver_Room.replay that the run just above left in the same directory.
  // One angle by one hold is a single try, so the win can come only from that file.
  run = testing_support::runProgram(BRINDLE_SOLVE_LEVELS, "--angles 1 --holds 1 --replays " + out.path().string() +
                                                              " --report " + (out / "r.json").string() + " " + kRoom);
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::json byReplay = levelReport(out / "r.json", 0);
  EXPECT_EQ(byReplay["searchShots"], 0);
  EXPECT_EQ(byReplay["fewestShots"], 1);
  EXPECT_EQ(byReplay["byReplay"], true);
  // The grid's one aim doubled gives a share of 1 / 2, hence log10(2), about 0.301. The search's
  // own 0 wins would give no finite hardness.
  EXPECT_NEAR(byReplay["hardness"].get<double>(), std::log10(2.0), 1e-9)
      << "a first shot wins, rarer than any of the grid's one aim: as one in twice the grid";

  // A replay that no longer wins (the creature never shoots) is replaced.
  { std::ofstream(out / "Level_1.replay") << "screen 1280x720\nat 3.00 pointer 10 10\n"; }
  run =
      testing_support::runProgram(BRINDLE_SOLVE_LEVELS, kCoarseGrid + "--replays " + out.path().string() + " Level_1");
  // The stub only places the pointer, so a key release in the file shows that a replay with a shot
  // has taken its place.
  EXPECT_NE(level_test::readFile(out / "Level_1.replay").find("key up W"), std::string::npos) << run.err;
}

TEST(SolveLevels, ALevelWithNoWinFailsAndWritesNoReplay) {
  testing_support::TempDir out;
  auto run =
      testing_support::runProgram(BRINDLE_SOLVE_LEVELS, kCoarseGrid + "--replays " + out.path().string() +
                                                            " --report " + (out / "r.json").string() + " " + kClosed);
  // The report is written even though the run fails, and the checks below read it. Hardness is
  // left out of it, as 72 / 0 has no logarithm.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Solver_Closed.json: no three-leaf win found"), std::string::npos) << run.err;
  EXPECT_EQ(levelReport(out / "r.json", 0)["fewestShots"], 0);
  EXPECT_FALSE(levelReport(out / "r.json", 0).contains("hardness"));
  EXPECT_FALSE(std::filesystem::exists(out / "Solver_Closed.replay"));

  // Zero lies just below the allowed range. A bad option exits with 2, which keeps it apart from
  // the 1 of a level without a win.
  auto bad = testing_support::runProgram(BRINDLE_SOLVE_LEVELS, "--angles 0 Level_1");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--angles needs a whole number from 1 to 100000"), std::string::npos) << bad.err;
}

TEST(SolveLevels, ASampleIsSeededAndDrawnFromTheGridsRanges) {
  testing_support::TempDir out;
  auto sample = [&](int seed, const std::string& name) {
    auto run =
        testing_support::runProgram(BRINDLE_SOLVE_LEVELS, "--sample 40 --seed " + std::to_string(seed) + " --report " +
                                                              (out / name).string() + " " + kRoom);
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(level_test::readFile(out / name));
  };
  const nlohmann::json first = sample(7, "a.json"), again = sample(7, "b.json"), other = sample(8, "c.json");
  EXPECT_EQ(first["levels"], again["levels"]) << "the same seed draws the same shots";
  EXPECT_EQ(first["sample"]["shots"], 40);
  const nlohmann::json& level = first["levels"][0];
  EXPECT_EQ(level["shots"], 40);
  EXPECT_EQ(level["wins"].get<std::size_t>(), level["winners"].size());
  // Without a win the loop over the winners would run no checks at all.
  ASSERT_GT(level["wins"].get<int>(), 0) << "the room's finish is wide";
  const auto [low, high] = level["interval95"].get<std::pair<double, double>>();
  EXPECT_LT(low, level["winningShare"].get<double>());
  EXPECT_GT(high, level["winningShare"].get<double>());
  // The angles reach 120 degrees to either side of straight up, which is 90: from -30 to 210.
  for (const auto& shot : level["winners"]) {
    EXPECT_GE(shot["angle"].get<double>(), -30);
    EXPECT_LE(shot["angle"].get<double>(), 210);
    EXPECT_GE(shot["hold"].get<int>(), 1);
    EXPECT_LE(shot["hold"].get<int>(), 90);
  }
  EXPECT_NE(first["levels"][0]["winners"], other["levels"][0]["winners"]) << "another seed, other shots";
}

}  // namespace
