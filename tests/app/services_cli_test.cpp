// Every answer of the game service and the review stand-in can be chosen on the command line.
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace {

using testing_support::runBrindle;
using testing_support::TempDir;

TEST(ServicesCommandLine, EachSettingLeadsTheGameDownItsPath) {
  TempDir data;
  TempDir synced;
  const std::string replays = BRINDLE_REPLAYS;
  struct Case {
    std::string arguments;
    std::string line;
  } cases[] = {
      {"--scene Level_1 --until 0.3", "Log In Success"},
      {"--scene Level_1 --until 0.3 --service games=network-error", "Log IN NetworkError"},
      {"--scene Level_1 --until 0.3 --service games=error", "Log In Error"},
      {"--scene Level_1 --until 0.3 --cloud-dir " + (synced.path() / "unplugged").string(), "Log IN NetworkError"},
      {"--scene Level_20 --replay " + replays + "/Level_20.replay", "StoreNotFound"},
      {"--scene Level_20 --replay " + replays + "/Level_20.replay --service review=request-error", "RequestError"},
      {"--scene Level_20 --replay " + replays + "/Level_20.replay --service review=launch-error", "LaunchError"},
      {"--scene Level_20 --replay " + replays + "/Level_20.replay --service review=ok", "Reveiw Part 4"},
  };
  for (const Case& c : cases) {
    auto result = runBrindle("--headless --data-dir " + data.path().string() + " " + c.arguments);
    ASSERT_EQ(result.status, 0) << c.arguments << "\n" << result.err;
    EXPECT_NE(result.err.find("\n" + c.line + "\n"), std::string::npos) << c.arguments << "\n" << result.err;
  }
  // A chosen folder that exists is used as it is, and the default one is never made then.
  auto chosen = runBrindle("--headless --data-dir " + synced.path().string() + " --cloud-dir " + data.path().string() +
                           " --scene Level_1 --until 0.3");
  EXPECT_NE(chosen.err.find("Log In Success"), std::string::npos) << chosen.err;
  EXPECT_FALSE(std::filesystem::exists(synced.path() / "cloud"));
}

}  // namespace
