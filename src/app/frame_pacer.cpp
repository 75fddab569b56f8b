/*
 * Turns a frame rate into a period and moves one deadline on by that period per frame.
 */
#include "app/frame_pacer.h"

#include <algorithm>

namespace app {

// The period starts at the 60-a-second cap because setRate ignores a rate of zero or less.
FramePacer::FramePacer(double framesPerSecond) : period_(1.0 / rateForDisplay(0)) { setRate(framesPerSecond); }

double FramePacer::rateForDisplay(int refreshHz) {
  return refreshHz > 0 ? std::min(kMostFramesPerSecond, static_cast<double>(refreshHz)) : kMostFramesPerSecond;
}

void FramePacer::setRate(double framesPerSecond) {
  if (framesPerSecond > 0) period_ = 1.0 / std::min(framesPerSecond, kMostFramesPerSecond);
}

double FramePacer::waitAfterFrame(double now) {
  deadline_ = deadline_ < 0 ? now + period_ : deadline_ + period_;
  // With a period of 0.1 and the deadline now 1.1, a now of 1.15 keeps it and 1.3 restarts from
  // 1.3.
  if (deadline_ < now - period_) deadline_ = now;
  return std::max(0.0, deadline_ - now);
}

}  // namespace app
