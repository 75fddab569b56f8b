#pragma once
#include "app/command_line.h"
#include "platform/core/engine.h"

namespace app {

// The game in a resizable window; returns the process exit status.
int runWindowedGame(const eng::EngineConfig& config, const CommandLineOptions& options);

}  // namespace app
