#pragma once
// A run with no window: the scene plays with a fixed frame time of 1/60 s, input comes from
// a replay, and the run ends at the replay's last event (or at a given time) by quitting
// the way a real application quits.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/replay.h"

namespace app {

struct HeadlessRunOptions {
  std::string scene;                 // name or build index; empty: build index 0
  std::filesystem::path replayFile;  // empty: no input
  std::optional<double> until;       // seconds of unscaled time since the scene loaded
  std::filesystem::path dumpFile;    // empty: no dump
  bool screenGiven = false;          // --screen overrides the replay's screen line
  // Called before quitting (a screenshot of the last frame); a non-empty error text makes
  // the run fail with exit status 1 once it has quit.
  std::function<std::string(eng::Engine&)> beforeQuit;
  // Called once the engine exists (backends and services hook in here).
  std::function<void(eng::Engine&)> onEngineReady;
  // Called on every way out of the run, while the engine still exists (a run that quits
  // early, or whose scene cannot load, included): what hooked into the engine lets go here.
  std::function<void(eng::Engine&)> beforeEngineEnds;
};

// One frame of a replayed run: the events due by the frame's end go to the input, then the
// frame runs at the fixed frame time. Every replayed run goes through here (the level solver
// included), so a replay found by a search plays the same on the command line.
void runReplayFrame(eng::Engine& engine, eng::ReplayPlayer& player);

// Returns the process exit status: 0, or 2 for a scene or replay that cannot be used.
int runHeadless(eng::EngineConfig config, const HeadlessRunOptions& options);

}  // namespace app
