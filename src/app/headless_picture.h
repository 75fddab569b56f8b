#pragma once
// A headless run's picture: every frame is drawn offscreen at the screen size and the
// last one is saved as a PNG before the run quits.
#include <filesystem>

#include "app/headless_run.h"

namespace app {

void addHeadlessPicture(HeadlessRunOptions& run, const std::filesystem::path& file);

}  // namespace app
