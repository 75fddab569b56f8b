#pragma once
// From command-line options to the engine's configuration and the run's settings.
#include <string>

#include "app/command_line.h"
#include "app/headless_run.h"
#include "platform/core/engine.h"

namespace app {

// Fills config (assets, data folder, seed, screen); returns an error text or empty.
std::string engineConfigFrom(const CommandLineOptions& options, eng::EngineConfig& config);
HeadlessRunOptions headlessOptionsFrom(const CommandLineOptions& options);
// Applies --service NAME=MODE settings to the engine's service stand-ins; error text or empty.
std::string applyServiceModes(const CommandLineOptions& options, eng::Engine& engine);

}  // namespace app
