// A pad as the engine's input sees it, whatever backend fed it.
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace {

using eng::InputDevice;
using eng::Key;
using eng::PadButton;
using eng::Vec2;

TEST(PadInput, TheStickAimsPastItsDeadZoneAndKeepsItsLastDirectionInside) {
  eng::Input input;
  // Makes the mouse the last device used, so that a switch to the pad can be seen.
  input.queuePointer({5, 5});
  input.beginFrame();
  // A stick resting a little off its centre is not the player picking the pad up.
  input.queuePadStick({0.1f, 0.1f});
  input.beginFrame();
  EXPECT_EQ(input.lastDevice(), InputDevice::MouseAndKeyboard);
  // The resting stick happens to point the same way as this starting aim, so it is the lastDevice
  // check above that shows the small push was ignored.
  EXPECT_NEAR(input.padAim().x, 0.7071f, 1e-4f);  // up and to the right before the first push
  EXPECT_NEAR(input.padAim().y, 0.7071f, 1e-4f);

  // The stick's length is 0.5, and the aim is its direction scaled to length 1: -0.3 / 0.5 = -0.6
  // and -0.4 / 0.5 = -0.8.
  input.queuePadStick({-0.3f, -0.4f});  // 50 % of the way
  input.beginFrame();
  EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
  EXPECT_NEAR(input.padAim().x, -0.6f, 1e-5f);
  EXPECT_NEAR(input.padAim().y, -0.8f, 1e-5f);

  input.queuePadStick({0.15f, 0.1f});  // let go: back inside the dead zone
  input.beginFrame();
  EXPECT_NEAR(input.padAim().x, -0.6f, 1e-5f);
  EXPECT_NEAR(input.padAim().y, -0.8f, 1e-5f);
  // Only the aim is held; the stick itself still reports its raw position, dead zone or not.
  EXPECT_EQ(input.padStick(), (Vec2{0.15f, 0.1f}));
}

TEST(PadInput, TheTriggerAndTheStickBecomeButtonsPastHalfTheirWay) {
  // One frame of input and what the button must then report. Rows share one Input and build on
  // each other: 0.46 counts as held only because 0.51 pressed the trigger before it, and the gap
  // between the two limits keeps a trembling finger from pressing again and again. Reordering rows
  // changes what they test.
  struct Step {
    float amount;
    bool held, down, up;
  };
  // The trigger lets go a little below where it pressed, the stick within a third.
  const Step trigger[] = {{0.4f, false, false, false}, {0.51f, true, true, false}, {0.46f, true, false, false},
                          {0.44f, false, false, true}, {1.0f, true, true, false},  {0.0f, false, false, true}};
  const Step stick[] = {{0.5f, false, false, false},
                        {0.6f, true, true, false},
                        {0.34f, true, false, false},
                        {0.3f, false, false, true},
                        {0.9f, true, true, false}};
  eng::Input input;
  for (const Step& s : trigger) {
    input.queuePadTrigger(s.amount);
    input.beginFrame();
    EXPECT_EQ(input.getPadButton(PadButton::RightTrigger), s.held) << s.amount;
    EXPECT_EQ(input.getPadButtonDown(PadButton::RightTrigger), s.down) << s.amount;
    EXPECT_EQ(input.getPadButtonUp(PadButton::RightTrigger), s.up) << s.amount;
  }
  for (const Step& s : stick) {
    // Negative x is left. The opposite button is checked as well, so a push must not count by its
    // size alone.
    input.queuePadStick({-s.amount, 0});
    input.beginFrame();
    EXPECT_EQ(input.getPadButton(PadButton::StickLeft), s.held) << s.amount;
    EXPECT_EQ(input.getPadButtonDown(PadButton::StickLeft), s.down) << s.amount;
    EXPECT_EQ(input.getPadButtonUp(PadButton::StickLeft), s.up) << s.amount;
    EXPECT_FALSE(input.getPadButton(PadButton::StickRight));
  }
  // A held stick or trigger is no new press in the frames after.
  input.beginFrame();
  EXPECT_TRUE(input.getPadButton(PadButton::StickLeft));
  EXPECT_FALSE(input.getPadButtonDown(PadButton::StickLeft));
}

TEST(PadInput, ButtonsClaimsAndTheStickForAiming) {
  eng::Input input;
  input.queuePadButton(PadButton::South, true);
  input.beginFrame();
  EXPECT_TRUE(input.getPadButtonDown(PadButton::South));
  EXPECT_EQ(input.lastDevice(), InputDevice::Pad);
  // A claim lasts while the button is down and through the frame that reports its release, then
  // lapses in the next. Without that last frame, other code could take the release for its own.
  input.claimPadButton(PadButton::South);
  // Unlike a button claim, this one holds for the next frame only and has to be repeated each
  // frame while aiming goes on.
  input.claimStickForAiming();
  input.beginFrame();
  EXPECT_TRUE(input.isPadButtonClaimed(PadButton::South));
  EXPECT_TRUE(input.stickAims()) << "asked for in the frame before";
  input.queuePadButton(PadButton::South, false);
  input.beginFrame();
  EXPECT_TRUE(input.getPadButtonUp(PadButton::South));
  EXPECT_TRUE(input.isPadButtonClaimed(PadButton::South)) << "the release is still the claimer's";
  EXPECT_FALSE(input.stickAims()) << "not asked for again";
  input.beginFrame();
  EXPECT_FALSE(input.isPadButtonClaimed(PadButton::South));

  // Down and up in one frame, as a key can.
  input.queuePadButton(PadButton::East, true);
  input.queuePadButton(PadButton::East, false);
  input.beginFrame();
  // Both edges are kept although the final state is up, so a tap shorter than a frame is not lost.
  EXPECT_TRUE(input.getPadButtonDown(PadButton::East));
  EXPECT_TRUE(input.getPadButtonUp(PadButton::East));
  EXPECT_FALSE(input.getPadButton(PadButton::East));
}

TEST(PadInput, BackIsEscapeThePadsEastButtonOrTheExtraKey) {
  // Key::Count and PadButton::Count stand for none here: no extra key chosen, or nothing pressed.
  struct Case {
    const char* what;
    Key extra;
    Key key;
    PadButton button;
    bool typing, back;
  };
  const Case cases[] = {
      {"Escape", Key::Count, Key::Escape, PadButton::Count, false, true},
      {"East", Key::Count, Key::Count, PadButton::East, false, true},
      {"South", Key::Count, Key::Count, PadButton::South, false, false},
      {"a key not chosen", Key::Count, Key::K, PadButton::Count, false, false},
      {"the chosen key", Key::K, Key::K, PadButton::Count, false, true},
      {"the chosen key typed into a name", Key::K, Key::K, PadButton::Count, true, false},
      {"Escape beside a chosen key", Key::K, Key::Escape, PadButton::Count, false, true},
  };
  for (const Case& c : cases) {
    // A new Input for each case, so no key stays held from the case before and hides a fresh
    // press.
    eng::Input input;
    input.setExtraBackKey(c.extra);
    // While text is wanted, the chosen key is a letter of that text and must not also mean back.
    input.setTextInputWanted(c.typing);
    if (c.key != Key::Count) input.queueKey(c.key, true);
    if (c.button != PadButton::Count) input.queuePadButton(c.button, true);
    input.beginFrame();
    EXPECT_EQ(input.getBackDown(), c.back) << c.what;
  }
}

TEST(PadInput, TheLastPadUnpluggedHandsTheGameBackToTheComputer) {
  eng::Input input;
  input.setPadCount(2);
  input.queuePadButton(PadButton::South, true);
  input.beginFrame();
  // Going from two pads to one keeps the pad as the last device; the switch comes only when the
  // count reaches zero.
  input.setPadCount(1);
  input.beginFrame();
  EXPECT_EQ(input.lastDevice(), InputDevice::Pad) << "one pad is still there";
  input.setPadCount(0);
  input.beginFrame();
  EXPECT_EQ(input.lastDevice(), InputDevice::MouseAndKeyboard);
}

}  // namespace
