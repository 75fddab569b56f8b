/*
 * Runs the program with different command lines through runBrindle and judges it by exit status,
 * printed text and the files it leaves. A good run is checked through its JSON dump, so the run
 * must have succeeded before the test reads that file. Bad input must end with status 2 and a
 * message that names what was wrong.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_program.h"

using testing_support::runBrindle;
using testing_support::TempDir;

namespace {

const std::string fixtures = BRINDLE_TEST_FIXTURES;
// Must stay below fixtures: globals in one source file are initialised in the order they are
// defined.
const std::string useFixtures = "BRINDLE_ASSETS=" + fixtures;

TEST(HeadlessCommandLine, RunsASceneAndDumpsItsFinalState) {
  TempDir dir;
  auto dump = dir.path() / "out.json";
  auto r = runBrindle("--headless --data-dir " + dir.path().string() + " --scene Cli --replay " + fixtures +
                          "/replays/pointer.replay --dump " + dump.string(),
                      useFixtures);
  ASSERT_EQ(r.status, 0) << r.err;
  auto state = nlohmann::json::parse(testing_support::readAll(dump));
  EXPECT_EQ(state["scene"], "Cli");
  // The run lasts until the replay's last event.
  EXPECT_NEAR(state["time"].get<double>(), 0.6, 1.0 / 60 + 1e-6);
  // state is not const, so a missing key or index gives a null that fails the comparison and does
  // not end the test early.
  EXPECT_EQ(state["objects"][1]["name"], "M1");
  EXPECT_EQ(state["objects"][1]["children"][0]["position"][1], 3.0);
  EXPECT_EQ(state["objects"][0]["components"][0]["orthographicSize"], 6.0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "brindle.log"));
}

TEST(HeadlessCommandLine, RefusesBadInputWithStatusTwoAndThePlace) {
  TempDir dir;
  std::string data = " --data-dir " + dir.path().string();
  struct Case {
    std::string arguments;
    std::string mustMention;
  };
  const Case cases[] = {
      {"--headless --scene Cli_WrongType" + data, "field \"orthographicSize\""},
      {"--headless --scene NoSuchScene" + data, "NoSuchScene"},
      {"--headless --scene Cli --replay " + fixtures + "/replays/bad_line.replay" + data, "bad_line.replay:3"},
      {"--headless --until soon" + data, "--until"},
      {"--no-such-option", "--no-such-option"},
  };
  for (const Case& c : cases) {
    auto r = runBrindle(c.arguments, useFixtures);
    EXPECT_EQ(r.status, 2) << c.arguments;
    // Looks for a part of the text, so other lines may surround it; bad_line.replay:3 needs both
    // the file's name and the line number.
    EXPECT_NE(r.err.find(c.mustMention), std::string::npos) << c.arguments << "\n" << r.err;
  }
}

TEST(HeadlessCommandLine, AWrongLineIsOneLineWithOneHint) {
  struct Case {
    const char* arguments;
    const char* line;
  };
  const Case cases[] = {
      {"--no-such-option", "brindle: unknown option '--no-such-option' (see --help)\n"},
      {"Level_1", "brindle: unexpected argument 'Level_1' (see --help)\n"},
      {"--until soon", "brindle: bad value 'soon' for --until (expected seconds, e.g. 12.5) (see --help)\n"},
  };
  for (const Case& c : cases) {
    auto r = runBrindle(c.arguments);
    EXPECT_EQ(r.status, 2) << c.arguments;
    // The whole error output is compared, so one extra line fails the case.
    EXPECT_EQ(r.err, c.line) << c.arguments;
  }
}

TEST(HeadlessCommandLine, HelpAndVersion) {
  auto help = runBrindle("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option :
       {"--headless", "--scene", "--replay", "--until", "--dump", "--data-dir", "--seed", "--screen"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  auto version = runBrindle("--version");
  EXPECT_EQ(version.status, 0);
  // rfind with start position 0 can match at the beginning alone, so this is a prefix test.
  EXPECT_EQ(version.out.rfind("brindle ", 0), 0u);
}

}  // namespace
