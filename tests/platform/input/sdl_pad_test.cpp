// A real controller device through SDL's own event path: SDL's virtual joystick stands in
// for a pad plugged in, pressed and pulled out.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/sdl_input.h"

namespace {

using eng::PadButton;

class SdlPad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override {
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // A pad with the game controller's own layout of axes and buttons.
  int plugIn() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    return device_;
  }
  void pullOut() {
    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
  }
  SDL_Joystick* joystick() { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_)); }
  // Everything SDL has for us this frame, through the mapping, then the frame's input.
  void frame(eng::SdlInput& mapping) {
    SDL_Event event;
    SDL_PumpEvents();
    while (SDL_PollEvent(&event)) mapping.handle(event);
    input.beginFrame();
  }

  eng::Input input;
  int device_ = -1;
};

TEST_F(SdlPad, APadPluggedInWhilePlayingIsPickedUpPlayedAndDropped) {
  eng::SdlInput mapping(input);
  frame(mapping);
  EXPECT_EQ(mapping.padCount(), 0);

  ASSERT_GE(plugIn(), 0) << SDL_GetError();
  frame(mapping);
  ASSERT_EQ(mapping.padCount(), 1) << "connected while running";
  EXPECT_EQ(input.padCount(), 1);
  SDL_Joystick* pad = joystick();
  ASSERT_NE(pad, nullptr);

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  frame(mapping);
  EXPECT_TRUE(input.getPadButtonDown(PadButton::South));
  EXPECT_EQ(input.lastDevice(), eng::InputDevice::Pad);
  EXPECT_TRUE(input.getPadButton(PadButton::RightTrigger));
  EXPECT_NEAR(input.padAim().x, -1, 1e-3f);
  EXPECT_NEAR(input.padAim().y, 0, 1e-3f);

  // SDL's stick points down for positive y; the engine's points up.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32767);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, 1);
  frame(mapping);
  EXPECT_NEAR(input.padAim().y, 1, 1e-3f);
  EXPECT_TRUE(input.getBackDown());
  EXPECT_TRUE(input.getPadButton(PadButton::South));

  // Pulled out with A, B and the trigger held: nothing stays pressed.
  pullOut();
  frame(mapping);
  EXPECT_EQ(mapping.padCount(), 0);
  EXPECT_TRUE(input.getPadButtonUp(PadButton::South));
  EXPECT_FALSE(input.getPadButton(PadButton::East));
  EXPECT_FALSE(input.getPadButton(PadButton::RightTrigger));
  EXPECT_EQ(input.padStick(), (eng::Vec2{}));
  EXPECT_EQ(input.lastDevice(), eng::InputDevice::MouseAndKeyboard);
}

TEST_F(SdlPad, APadThereAtStartIsOpenedOnce) {
  ASSERT_GE(plugIn(), 0) << SDL_GetError();
  eng::SdlInput mapping(input);
  EXPECT_EQ(mapping.padCount(), 1) << "opened when the input was made";
  frame(mapping);  // SDL's own report of the pad present at start
  EXPECT_EQ(mapping.padCount(), 1);
  SDL_JoystickSetVirtualButton(joystick(), SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  frame(mapping);
  EXPECT_TRUE(input.getPadButtonDown(PadButton::Down));
}

}  // namespace
