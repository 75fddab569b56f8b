#pragma once
// Keeps a window's frames at most `framesPerSecond` a second by telling the loop how long to
// wait after each frame, towards a deadline one frame period after the last one. It does
// not trust a renderer's vertical sync: SDL's software renderer reports it and presents at
// once. A frame that ran late waits nothing and the next ones catch up, so the rate keeps
// its average; one more than a frame late starts the count afresh, with no burst after it.
// Times are seconds of one steady clock.
namespace app {

class FramePacer {
 public:
  static constexpr double kMostFramesPerSecond = 60;

  explicit FramePacer(double framesPerSecond = kMostFramesPerSecond);

  // The frame rate for a display refreshing this many times a second (0: not known): the
  // display's rate, but never above kMostFramesPerSecond.
  static double rateForDisplay(int refreshHz);

  void setRate(double framesPerSecond);
  // Called once a frame has been presented; returns how long to wait before the next.
  double waitAfterFrame(double now);

 private:
  double period_;
  double deadline_ = -1;  // when the next frame may start; < 0 before the first frame
};

}  // namespace app
