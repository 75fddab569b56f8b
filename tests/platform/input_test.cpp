/*
 * Checks the queue and frame rules of eng::Input by itself, without SDL. Events go in through the
 * queue calls and become visible at the next beginFrame, which also ends the down and up answers
 * of the frame before. The tests pin down how events that arrive together are kept from swallowing
 * each other, how long a claim on a press or a touch lasts, and which device counts as the last
 * one used.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace {

TEST(Input, AKeyCanGoDownAndUpInOneFrame) {
  eng::Input input;
  input.queueKey(eng::Key::W, true);
  input.queueKey(eng::Key::W, false);
  input.beginFrame();
  // Down and up are both true while getKey is false: the changes are remembered apart from the
  // held state, so a tap shorter than a frame is not lost.
  EXPECT_TRUE(input.getKeyDown(eng::Key::W));
  EXPECT_TRUE(input.getKeyUp(eng::Key::W));
  EXPECT_FALSE(input.getKey(eng::Key::W));
  input.beginFrame();
  EXPECT_FALSE(input.getKeyDown(eng::Key::W));
  EXPECT_FALSE(input.getKeyUp(eng::Key::W));
}

TEST(Input, TouchPhasesThatArriveTogetherAreSpreadOverFrames) {
  eng::Input input;
  input.queueTouch(0, eng::TouchPhase::Began, {10, 20});
  input.queueTouch(0, eng::TouchPhase::Moved, {30, 20});
  input.queueTouch(0, eng::TouchPhase::Moved, {50, 20});
  input.queueTouch(0, eng::TouchPhase::Ended, {50, 20});
  std::vector<eng::TouchPhase> seen;
  // Four events fill three frames, as the two moves fold into one Moved. A touch shows one phase
  // per frame, so phases sharing a frame would hide each other. The frames left over have no touch
  // and add nothing.
  for (int i = 0; i < 5; ++i) {
    input.beginFrame();
    if (input.touchCount() > 0) seen.push_back(input.getTouch(0).phase);
  }
  EXPECT_EQ(seen,
            (std::vector<eng::TouchPhase>{eng::TouchPhase::Began, eng::TouchPhase::Moved, eng::TouchPhase::Ended}));
}

TEST(Input, ATouchWithoutEventsStandsStillAndAClaimedTouchIsHidden) {
  eng::Input input;
  input.queueTouch(0, eng::TouchPhase::Began, {10, 20});
  input.beginFrame();
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.getTouch(0).phase, eng::TouchPhase::Stationary);
  input.claimTouch(0);
  EXPECT_EQ(input.touchCount(), 0);
  // The claim lasts through the lift, so Ended stays hidden too. The next Began with the same
  // number is a new touch and starts unclaimed.
  input.queueTouch(0, eng::TouchPhase::Ended, {10, 20});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  input.queueTouch(0, eng::TouchPhase::Began, {5, 5});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 1);
}

TEST(Input, AClaimedMousePressStaysClaimedUntilTheFrameAfterItsRelease) {
  eng::Input input;
  input.queueMouseButton(true, {10, 10});
  input.beginFrame();
  input.claimMouseButton();
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButton());
  EXPECT_TRUE(input.isMouseButtonClaimed());
  input.queueMouseButton(false, {10, 10});
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonUp());
  EXPECT_TRUE(input.isMouseButtonClaimed());  // the release is still the widget's
  input.beginFrame();
  EXPECT_FALSE(input.isMouseButtonClaimed());
  // A new press starts unclaimed, also when it follows the release in one frame.
  input.queueMouseButton(true, {10, 10});
  input.beginFrame();
  input.claimMouseButton();
  // The claim belonged to the press that ends here, so it must not carry over to the new press in
  // the same frame.
  input.queueMouseButton(false, {10, 10});
  input.queueMouseButton(true, {20, 20});
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown());
  EXPECT_FALSE(input.isMouseButtonClaimed());
}

TEST(Input, TheRightButtonIsItsOwnAndTheLastDeviceFollowsWhatWasUsed) {
  eng::Input input;
  EXPECT_EQ(input.lastDevice(), eng::InputDevice::MouseAndKeyboard);
  input.queueMouseButton(true, {5, 6}, eng::MouseButton::Right);
  input.beginFrame();
  EXPECT_TRUE(input.getMouseButtonDown(eng::MouseButton::Right));
  EXPECT_FALSE(input.getMouseButton());
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{5, 6}));
  struct Step {
    const char* what;
    void (*use)(eng::Input&);
    eng::InputDevice device;
  };
  // The steps share one Input and build on each other. The right click left the pointer at {5, 6},
  // so reporting that place again is no use of the mouse and Touch stays; only the move to {50, 6}
  // changes the device. Reordering the steps changes what each one proves.
  const Step steps[] = {
      {"a touch",
       [](eng::Input& i) {
         i.queueTouch(0, eng::TouchPhase::Began, {1, 1});
       },
       eng::InputDevice::Touch},
      {"nothing", [](eng::Input&) {}, eng::InputDevice::Touch},
      {"the pointer where it was",
       [](eng::Input& i) {
         i.queuePointer({5, 6});
       },
       eng::InputDevice::Touch},
      {"the pointer moved",
       [](eng::Input& i) {
         i.queuePointer({50, 6});
       },
       eng::InputDevice::MouseAndKeyboard},
      {"a finger lifted",
       [](eng::Input& i) {
         i.queueTouch(0, eng::TouchPhase::Ended, {1, 1});
       },
       eng::InputDevice::Touch},
      {"a key", [](eng::Input& i) { i.queueKey(eng::Key::W, true); }, eng::InputDevice::MouseAndKeyboard},
  };
  for (const Step& s : steps) {
    s.use(input);
    input.beginFrame();
    EXPECT_EQ(input.lastDevice(), s.device) << s.what;
  }
  // A phone is touch whatever else it reports.
  input.setMobile(true);
  // The last step ended on MouseAndKeyboard, and the answer changes without another beginFrame.
  EXPECT_EQ(input.lastDevice(), eng::InputDevice::Touch);
}

}  // namespace
