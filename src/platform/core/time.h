#pragma once
// Game time, sampled once per frame. Times are seconds; "scaled" times follow timeScale.

namespace eng {

struct Time {
  static constexpr double kFixedDeltaTime = 0.02;
  // Game time is a sum of frame times, so it falls a hair short of a due time that is a
  // whole number of frames (1/60 s frames give 0.49999999999999994 for 0.5). Every "is it
  // due yet" question (timed calls, routine waits, fixed steps, replays) allows this much:
  // far below any frame, far above the rounding of a day of summed frames.
  static constexpr double kDueTolerance = 1e-6;
  static bool isDue(double now, double due) { return now >= due - kDueTolerance; }

  double time = 0;  // scaled game time at the start of this frame
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;  // the clock in a window; headless, the sum of unscaled frame times
  float deltaTime = 0;              // scaled; the fixed step length inside fixed updates
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  long frameCount = 0;
  bool inFixedStep = false;
  double fixedTime = 0;  // scaled time of the physics steps taken so far
};

}  // namespace eng
