// The touch replay the browser test plays as a phone (844x390 CSS pixels at pixel ratio 3)
// wins Level_1 on the desktop at the same canvas size, so a failure there is the browser's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

const std::string kReplay = std::string(BRINDLE_TEST_FIXTURES) + "/replays/level1_phone_844x390.replay";

TEST(PhoneScreenReplay, WinsLevel1WithThreeLeavesAtThePhonesCanvasSize) {
  testing_support::TempDir data;
  auto run = testing_support::runBrindle("--headless --touch --scene Level_1 --screen 2532x1170 --replay " + kReplay +
                                         " --data-dir " + data.path().string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("score:3"), std::string::npos) << run.err;
}

// At the phone's canvas size (2532x1170) a drag of a third of the height (390 pixels) is the
// full force: a drag twice as long throws the creature the same way, half as long does not.
TEST(PhoneScreenReplay, ADragOfAThirdOfTheCanvasHeightIsTheFullForce) {
  testing_support::TempDir folder;
  auto finalState = [&](const std::string& name, int dragPixels) {
    const std::filesystem::path replay = folder.path() / (name + ".replay");
    std::ofstream(replay) << "screen 2532x1170\n"
                          << "at 0.30 touch down 1200 500\n"
                          << "at 0.40 touch move " << 1200 + dragPixels * 3 / 5 << " " << 500 + dragPixels * 4 / 5
                          << "\n"
                          << "at 0.50 touch up " << 1200 + dragPixels * 3 / 5 << " " << 500 + dragPixels * 4 / 5 << "\n"
                          << "at 3.00 pointer 1 1\n";
    const std::filesystem::path dump = folder.path() / (name + ".json");
    const std::filesystem::path data = folder.path() / name;
    std::filesystem::create_directories(data);
    auto run =
        testing_support::runBrindle("--headless --touch --scene Level_1 --screen 2532x1170 --replay " +
                                    replay.string() + " --data-dir " + data.string() + " --dump " + dump.string());
    EXPECT_EQ(run.status, 0) << run.err;
    return testing_support::readAll(dump);
  };
  const std::string third = finalState("third", 390);
  ASSERT_FALSE(third.empty());
  EXPECT_EQ(finalState("two_thirds", 780), third);
  EXPECT_NE(finalState("sixth", 195), third);
}

}  // namespace
