/*
 * Checks two steps between the parsed command line and a running game: building the options of a
 * headless run, and accepting or refusing the chosen service modes. The first is judged by its
 * effect, by applying the ready callback to an engine and asking its input whether it is mobile.
 * The second goes through a table of service and mode pairs, each with the exact message it must
 * give.
 */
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
    // The callback may be empty; the engine then keeps its own default for the input.
    if (run.onEngineReady) run.onEngineReady(engine);
    EXPECT_EQ(engine.input().isMobile(), touch);
  }
}

TEST(ServiceSettings, EveryModeOfTheThreeServicesIsKnownAndAnythingElseIsRefusedByName) {
  struct Case {
    const char* service;
    const char* mode;
    const char* error;  // empty: accepted
  } cases[] = {
      {"games", "ok", ""},
      {"games", "network-error", ""},
      {"games", "error", ""},
      {"games", "open-fail", ""},
      {"games", "read-fail", ""},
      {"games", "write-fail", ""},
      {"games", "empty", ""},
      {"review", "ok", ""},
      {"review", "request-error", ""},
      {"review", "launch-error", ""},
      {"review", "no-store", ""},
      {"ads", "skip", ""},
      {"games", "fail",
       "no mode \"fail\" for the games service (ok, network-error, error, open-fail, read-fail, "
       "write-fail, empty)"},
      {"review", "off", "no mode \"off\" for the review service (ok, request-error, launch-error, no-store)"},
      {"store", "ok", "no service named \"store\" (known: ads, games, review)"},
  };
  for (const Case& c : cases) {
    app::CommandLineOptions options;
    options.serviceModes[c.service] = c.mode;
    EXPECT_EQ(app::checkServiceModes(options), c.error) << c.service << "=" << c.mode;
  }
}

}  // namespace
