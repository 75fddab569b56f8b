// The search's measure of a level agrees with random play. The fixture holds 1,000 seeded
// random first shots a level, each played to a win, a death or 20 s whatever the creature did
// in between, on levels that random shots win at least 2 % of the time. Made with
//
//   build/solve_levels --sample 1000 --seed 1 --jobs 3 --report tests/fixtures/first_shot_sample.json Level_19 Level_48
//   Level_1
//
// and made again so whenever the levels' physics change. The tests play only the search's side.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "../level/level_test_support.h"
#include "../support/run_program.h"

namespace {

const std::filesystem::path kSample = std::filesystem::path(BRINDLE_TEST_FIXTURES) / "first_shot_sample.json";

nlohmann::json readJson(const std::filesystem::path& file) { return nlohmann::json::parse(level_test::readFile(file)); }

// The 95 % interval of a share by Wilson's score.
std::pair<double, double> interval95(int wins, int shots) {
  const double z = 1.959963984540054, n = shots, p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  return {centre - half, centre + half};
}

TEST(FirstShotSample, TheSearchsWinningShareLiesInsideTheSamplesInterval) {
  const nlohmann::json sample = readJson(kSample);
  ASSERT_EQ(sample["levels"].size(), 3u);
  std::string scenes;
  for (const auto& level : sample["levels"]) {
    scenes += " " + level["scene"].get<std::string>();
    EXPECT_EQ(level["shots"], 1000);
    EXPECT_GE(level["wins"].get<int>(), 20) << level["scene"] << ": random first shots win at least 2 %";
  }
  testing_support::TempDir out;
  auto run =
      testing_support::runProgram(BRINDLE_SOLVE_LEVELS, "--jobs 3 --report " + (out / "r.json").string() + scenes);
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json search = readJson(out / "r.json");
  for (std::size_t i = 0; i < sample["levels"].size(); ++i) {
    const nlohmann::json& s = sample["levels"][i];
    const nlohmann::json& r = search["levels"][i];
    SCOPED_TRACE(s["scene"].get<std::string>());
    ASSERT_EQ(r["scene"], s["scene"]);
    EXPECT_EQ(r["tried"], 4000) << "the search's own grid";
    const auto [low, high] = interval95(s["wins"], s["shots"]);
    EXPECT_GE(r["winningShare"].get<double>(), low);
    EXPECT_LE(r["winningShare"].get<double>(), high);
  }
}

TEST(FirstShotSample, TheSearchCallsEverySampledWinAWin) {
  // A shot the search ends too early (the creature ready on a lid that burns away a moment
  // later) is a win the search never sees.
  testing_support::TempDir out;
  auto run = testing_support::runProgram(
      BRINDLE_SOLVE_LEVELS, "--jobs 3 --check-sample " + kSample.string() + " --report " + (out / "r.json").string());
  EXPECT_EQ(run.status, 0) << run.err;
  const nlohmann::json checked = readJson(out / "r.json");
  const nlohmann::json sample = readJson(kSample);
  ASSERT_EQ(checked["levels"].size(), sample["levels"].size());
  for (std::size_t i = 0; i < sample["levels"].size(); ++i) {
    SCOPED_TRACE(sample["levels"][i]["scene"].get<std::string>());
    EXPECT_EQ(checked["levels"][i]["winners"], sample["levels"][i]["wins"]);
    EXPECT_EQ(checked["levels"][i]["judgedWon"], sample["levels"][i]["wins"]);
    EXPECT_TRUE(checked["levels"][i]["missed"].empty());
  }
}

TEST(FirstShotSample, AShotThatDoesNotWinIsReportedAsMissed) {
  // A made-up sample whose one "winner" (straight up, the weakest hold) never reaches Level_1's finish.
  testing_support::TempDir out;
  const nlohmann::json fake = {
      {"levels",
       {{{"scene", "Level_1"},
         {"wins", 1},
         {"winners", {{{"aimFrame", 40}, {"x", 208}, {"y", 583}, {"angle", 90.0}, {"hold", 1}}}}}}}};
  { std::ofstream(out / "fake.json") << fake.dump(); }
  auto run = testing_support::runProgram(BRINDLE_SOLVE_LEVELS, "--check-sample " + (out / "fake.json").string() +
                                                                   " --report " + (out / "r.json").string());
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("Level_1: the search judges 0 of the sample's 1 winning shots won"), std::string::npos)
      << run.err;
  EXPECT_EQ(readJson(out / "r.json")["levels"][0]["missed"].size(), 1u);
}

}  // namespace
