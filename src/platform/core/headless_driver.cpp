#include "platform/core/headless_driver.h"

#include <cmath>

namespace eng {

HeadlessDriver::HeadlessDriver(EngineConfig config) : engine_(std::move(config)) {}

Result<void> HeadlessDriver::loadScene(std::string_view nameOrIndex) { return engine_.loadSceneNow(nameOrIndex); }

void HeadlessDriver::step(int frames) {
  for (int i = 0; i < frames && !engine_.hasQuit(); ++i) engine_.runFrame(kFrameTime);
}

void HeadlessDriver::stepSeconds(double seconds) {
  // Rounded up to whole frames, with a little slack for the float sum of frame times.
  int frames = static_cast<int>(std::ceil(seconds / kFrameTime - 1e-6));
  step(frames);
}

}  // namespace eng
