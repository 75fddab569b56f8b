/*
 * Plays a scene without a window from start to exit status. The replay is read first, as its
 * screen size must be in the configuration the engine is built from; then come the ready hook, the
 * scene and the frames. At the end beforeQuit runs, then the quit hooks, the world dump and the
 * quit itself.
 */
#include "app/headless_run.h"

#include <cstdio>
#include <fstream>

#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"

namespace app {

namespace {

void printError(const std::string& message) { std::fprintf(stderr, "brindle: %s\n", message.c_str()); }

}  // namespace

void runReplayFrame(eng::Engine& engine, eng::ReplayPlayer& player) {
  const double dt = eng::HeadlessDriver::kFrameTime;
  // The extra 1e-9 s keeps an event due exactly at the frame's end from slipping a frame when the
  // summed times round below it.
  player.play(engine.time().unscaledTime + dt + 1e-9, engine.input());
  engine.runFrame(dt);
}

int runHeadless(eng::EngineConfig config, const HeadlessRunOptions& options) {
  eng::Replay replay;
  if (!options.replayFile.empty()) {
    eng::Result<eng::Replay> parsed = eng::loadReplayFile(options.replayFile);
    if (!parsed.ok()) {
      printError(parsed.message());
      return 2;
    }
    replay = std::move(*parsed);
    if (!options.screenGiven && replay.screenWidth > 0) {
      config.screenWidth = replay.screenWidth;
      config.screenHeight = replay.screenHeight;
    }
  }

  eng::Engine engine(std::move(config));
  // Declared after the engine, so it is destroyed first and its hook still gets a live engine on
  // each return below.
  struct EngineEnd {
    const HeadlessRunOptions& options;
    eng::Engine& engine;
    ~EngineEnd() {
      if (options.beforeEngineEnds) options.beforeEngineEnds(engine);
    }
  } engineEnd{options, engine};
  if (options.onEngineReady) options.onEngineReady(engine);
  if (eng::Result<void> loaded = engine.loadSceneNow(options.scene.empty() ? std::string("0") : options.scene);
      !loaded) {
    printError(loaded.message());
    return 2;
  }

  eng::ReplayPlayer player(replay.events);
  // Without a replay or an end time the run shows one frame, then quits.
  double end = options.until ? *options.until : (replay.events.empty() ? 0.0 : player.endTime());
  do {
    // With an end of 0.05 s, three frames of 1/60 s are enough; the tolerance stops rounding from
    // adding a fourth.
    runReplayFrame(engine, player);
  } while (!engine.hasQuit() && !engine.quitRequested() && engine.time().unscaledTime < end - 1e-9);

  std::string lastFrameError;
  // The error is kept until the end, so the quit hooks and the dump still happen.
  if (options.beforeQuit && !engine.hasQuit()) lastFrameError = options.beforeQuit(engine);
  engine.runQuitHooks();
  // The world is dumped only when asked for: on a large scene the dump costs more than the run.
  eng::Json dump;
  // Taken after the quit hooks, so it includes what they changed, but before the engine quits.
  if (!options.dumpFile.empty() && !engine.hasQuit()) dump = eng::dumpWorld(engine);
  engine.quit();
  if (!options.dumpFile.empty()) {
    std::ofstream out(options.dumpFile);
    out << dump.dump(2) << "\n";
    if (!out) {
      printError("cannot write the dump file " + options.dumpFile.string());
      return 1;
    }
  }
  if (!lastFrameError.empty()) {
    printError(lastFrameError);
    return 1;
  }
  return 0;
}

}  // namespace app
