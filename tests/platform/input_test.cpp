/*
 * Checks how Input turns queued key and touch events into the state of single frames. Events wait
 * in a queue until beginFrame applies them, and the queries then describe that frame.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace {

TEST(Input, AKeyCanGoDownAndUpInOneFrame) {
  eng::Input input;
  input.queueKey(eng::Key::W, true);
  input.queueKey(eng::Key::W, false);
  input.beginFrame();
  EXPECT_TRUE(input.GetKeyDown(eng::Key::W));
  EXPECT_TRUE(input.GetKeyUp(eng::Key::W));
  EXPECT_FALSE(input.GetKey(eng::Key::W));
  input.beginFrame();
  EXPECT_FALSE(input.GetKeyDown(eng::Key::W));
  EXPECT_FALSE(input.GetKeyUp(eng::Key::W));
}

// The two moves are merged into one, so four events fill three frames. The loop runs two frames
// more to show that nothing follows the end.
TEST(Input, TouchPhasesThatArriveTogetherAreSpreadOverFrames) {
  eng::Input input;
  input.queueTouch(0, eng::TouchPhase::Began, {10, 20});
  input.queueTouch(0, eng::TouchPhase::Moved, {30, 20});
  input.queueTouch(0, eng::TouchPhase::Moved, {50, 20});
  input.queueTouch(0, eng::TouchPhase::Ended, {50, 20});
  std::vector<eng::TouchPhase> seen;
  for (int i = 0; i < 5; ++i) {
    input.beginFrame();
    if (input.touchCount() > 0) seen.push_back(input.GetTouch(0).phase);
  }
  EXPECT_EQ(seen, (std::vector<eng::TouchPhase>{eng::TouchPhase::Began, eng::TouchPhase::Moved, eng::TouchPhase::Ended}));
}

TEST(Input, ATouchWithoutEventsStandsStillAndAClaimedTouchIsHidden) {
  eng::Input input;
  input.queueTouch(0, eng::TouchPhase::Began, {10, 20});
  input.beginFrame();
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, eng::TouchPhase::Stationary);
  input.claimTouch(0);
  EXPECT_EQ(input.touchCount(), 0);
  // The claim lasts until the finger lifts, so the end is hidden too. A new touch with the same
  // number is visible again.
  input.queueTouch(0, eng::TouchPhase::Ended, {10, 20});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  input.queueTouch(0, eng::TouchPhase::Began, {5, 5});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 1);
}

}  // namespace
