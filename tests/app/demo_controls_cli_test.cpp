#include <gtest/gtest.h>

#include "support/run_program.h"

using testing_support::runBrindle;
using testing_support::TempDir;

namespace {

// The replay's clicks go through the user interface of the demo scene: each control runs
// its bound operation, which writes a line.
TEST(DemoControls, ClicksOfAReplayReachTheDemoButtonAndSwitch) {
  TempDir dir;
  auto picture = dir.path() / "demo.png";
  auto r =
      runBrindle("--headless --data-dir " + dir.path().string() + " --scene Demo_Render --replay " +
                 std::string(BRINDLE_TEST_FIXTURES) + "/replays/demo_controls.replay --screenshot " + picture.string());
  ASSERT_EQ(r.status, 0) << r.err;
  auto once = [&](const std::string& line) {
    auto at = r.err.find(line);
    return at != std::string::npos && r.err.find(line, at + 1) == std::string::npos;
  };
  EXPECT_TRUE(once("Demo button pressed\n")) << r.err;
  EXPECT_TRUE(once("Demo switch changed\n")) << r.err;
  EXPECT_TRUE(std::filesystem::exists(picture));
}

}  // namespace
