// The same scene, replay and seed give the same final state, bit for bit: a bug report's
// replay is only worth something if it plays the same way on every run. Each replay is played
// twice in this one process (so state a first run leaves behind in caches or statics would
// show) and the two world dumps are compared byte for byte.
#include <gtest/gtest.h>

#include "app/headless_run.h"
#include "level_test_support.h"

namespace {

std::string dumpAfterReplay(const std::string& scene) {
  testing_support::TempDir data;
  app::HeadlessRunOptions options;
  options.scene = scene;
  options.replayFile = std::filesystem::path(BRINDLE_REPLAYS) / (scene + ".replay");
  options.dumpFile = data.path() / "dump.json";
  EXPECT_EQ(app::runHeadless(level_test::gameConfig(data.path()), options), 0) << scene;
  return level_test::readFile(options.dumpFile);
}

TEST(Determinism, AReplayPlayedTwiceEndsInTheSameWorldBitForBit) {
  // One level of each chapter's mechanisms: water, fire, lasers and portals, the factory.
  for (const std::string scene : {"Level_1", "Level_13", "Level_23", "Level_31", "Level_41", "Level_55", "Level_60"}) {
    const std::string first = dumpAfterReplay(scene);
    ASSERT_GT(first.size(), 1000u) << scene << ": no world in the dump";
    EXPECT_EQ(first, dumpAfterReplay(scene)) << scene << " ended in another state the second time";
  }
}

}  // namespace
