// The window's frame pacing on a made-up clock: no sleeping, only the waits it asks for.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

// Frames that each take `work` seconds, for `seconds` of the made-up clock; returns the
// frames run.
int framesIn(app::FramePacer& pacer, double work, double seconds, double start = 0) {
  double now = start;
  int frames = 0;
  while (now < start + seconds) {
    now += work;
    ++frames;
    now += pacer.waitAfterFrame(now);
  }
  return frames;
}

TEST(FramePacer, TheRateIsTheDisplaysButNeverAboveSixty) {
  struct Case {
    int refreshHz;
    double rate;
  };
  for (Case c : {Case{0, 60}, Case{-1, 60}, Case{30, 30}, Case{50, 50}, Case{60, 60}, Case{75, 60}, Case{144, 60}})
    EXPECT_EQ(app::FramePacer::rateForDisplay(c.refreshHz), c.rate) << c.refreshHz;
}

TEST(FramePacer, QuickFramesWaitForTheirDeadlineAndSlowOnesDoNot) {
  for (double work : {0.0, 0.002, 0.010, 0.016}) {
    app::FramePacer pacer;
    EXPECT_EQ(framesIn(pacer, work, 10.0), 600) << work;
  }
  app::FramePacer fifty(50);
  EXPECT_EQ(framesIn(fifty, 0.001, 10.0), 500);
  // Asking for more than sixty still gives sixty.
  app::FramePacer eager(240);
  EXPECT_EQ(framesIn(eager, 0.001, 10.0), 600);
  // Frames slower than the period run back to back.
  app::FramePacer slow;
  EXPECT_NEAR(slow.waitAfterFrame(1.0), 1.0 / 60, 1e-12);
  EXPECT_EQ(slow.waitAfterFrame(1.0 + 1.0 / 60 + 0.03), 0);
}

TEST(FramePacer, ALateFrameIsCaughtUpButALongStallBringsNoBurst) {
  app::FramePacer pacer;
  double now = 0;
  now += pacer.waitAfterFrame(now);
  // Five milliseconds late: the next frame waits that much less, so the average holds.
  now += 1.0 / 60 + 0.005;
  EXPECT_EQ(pacer.waitAfterFrame(now), 0);
  now += 0.001;
  EXPECT_NEAR(pacer.waitAfterFrame(now), 1.0 / 60 - 0.006, 1e-9);
  // Half a second stalled (the window dragged): the frames after it are paced again at once.
  now = 10;
  EXPECT_EQ(pacer.waitAfterFrame(now), 0);
  EXPECT_NEAR(pacer.waitAfterFrame(now + 0.001), 1.0 / 60 - 0.001, 1e-9);
}

}  // namespace
