// docs/levels.md says what the stored solver report (docs/levels.json) holds; the whole
// solver is too slow for every test run, so its report is kept beside the doc.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../level/level_test_support.h"
#include "../support/run_program.h"

namespace {

const std::filesystem::path kRoot = std::filesystem::path(BRINDLE_SOURCE_ASSETS).parent_path();

testing_support::ProgramResult check(const std::filesystem::path& report) {
  return testing_support::runProgram(
      "python3", (kRoot / "tools/solve_levels/write_levels_doc.py").string() + " --check " + report.string());
}

TEST(LevelsDoc, SaysWhatTheStoredSolverReportHolds) {
  const auto run = check(kRoot / "docs/levels.json");
  EXPECT_EQ(run.status, 0) << run.out << run.err;

  // A report that differs in one level's winning share is not what the doc says.
  nlohmann::json report = nlohmann::json::parse(level_test::readFile(kRoot / "docs/levels.json"));
  report["levels"][0]["winningShare"] = report["levels"][0]["winningShare"].get<double>() + 0.01;
  testing_support::TempDir out;
  { std::ofstream(out / "changed.json") << report.dump(); }
  const auto changed = check(out / "changed.json");
  EXPECT_EQ(changed.status, 1);
  EXPECT_NE(changed.err.find("docs/levels.md does not say what"), std::string::npos) << changed.err;
}

}  // namespace
