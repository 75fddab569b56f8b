#include "app/game_setup.h"

#include <gtest/gtest.h>

namespace {

TEST(HeadlessSetup, TouchMakesAHeadlessRunAPhoneSoReplayedTouchesDriveThePhoneControls) {
  for (bool touch : {false, true}) {
    app::CommandLineOptions options;
    options.headless = true;
    options.touch = touch;
    app::HeadlessRunOptions run = app::headlessOptionsFrom(options);
    eng::EngineConfig config;
    config.logToStderr = false;
    eng::Engine engine(config);
    if (run.onEngineReady) run.onEngineReady(engine);
    EXPECT_EQ(engine.input().isMobile(), touch);
  }
}

}  // namespace
