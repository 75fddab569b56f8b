#pragma once
// Game time, sampled once per frame. Times are seconds; "scaled" times follow timeScale.

namespace eng {

struct Time {
  static constexpr double kFixedDeltaTime = 0.02;

  double time = 0;                 // scaled game time at the start of this frame
  double unscaledTime = 0;
  double realtimeSinceStartup = 0; // the clock in a window; headless, the sum of unscaled frame times
  float deltaTime = 0;             // scaled; the fixed step length inside fixed updates
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  bool inFixedStep = false;
  double fixedTime = 0;            // scaled time of the physics steps taken so far
};

}  // namespace eng
