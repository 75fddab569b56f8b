#pragma once
// From command-line options to the engine's configuration and the run's settings.
#include <string>

#include "app/command_line.h"
#include "app/headless_run.h"
#include "platform/core/engine.h"

namespace app {

// Fills config (assets, data folder, seed, screen); returns an error text or empty.
[[nodiscard]] std::string engineConfigFrom(const CommandLineOptions& options, eng::EngineConfig& config);
// The run's options; once the engine exists it applies the service modes and --touch.
HeadlessRunOptions headlessOptionsFrom(const CommandLineOptions& options);
// Whether every --service NAME=MODE names a known service and mode; error text or empty.
[[nodiscard]] std::string checkServiceModes(const CommandLineOptions& options);
// Applies --service NAME=MODE settings to the engine's service stand-ins; error text or empty.
// The engine must be the current one.
[[nodiscard]] std::string applyServiceModes(const CommandLineOptions& options, eng::Engine& engine);

}  // namespace app
