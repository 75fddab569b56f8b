#pragma once
#include "app/command_line.h"
#include "platform/core/engine.h"

namespace app {

// The game in a resizable window (default 1280x720, --screen, --fullscreen, F11 toggles)
// with the real frame time, at most 60 frames a second and never more than the display
// shows. Closing the window quits the way the
// engine's quit does. --until ends the run after that many seconds, and --screenshot saves
// the last frame. Returns the process exit status: 1 without a display (the message points
// to --headless), 2 for a scene that cannot be loaded.
int runWindowedGame(const eng::EngineConfig& config, const CommandLineOptions& options);

}  // namespace app
