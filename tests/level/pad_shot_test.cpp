// The first level won with a pad through SDL's own game-controller events, as a window gets
// them: SDL's virtual joystick is the pad, plugged in once the level runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/input/sdl_input.h"
#include "progress/nrbf/player_data_codec.h"

namespace {

TEST(PadShot, AVirtualPadPluggedInWinsTheFirstLevel) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  {
    level_test::GameRun run;
    eng::SdlInput sdl(run.engine().input());
    auto frames = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
        SDL_Event event;
        SDL_PumpEvents();
        while (SDL_PollEvent(&event)) sdl.handle(event);
        run.driver().step();
      }
    };
    run.load("Level_1");
    frames(0.5);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    frames(0.1);
    ASSERT_EQ(sdl.padCount(), 1);
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);

    // Up and to the right, towards the basket, then let go: the aim stays.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 23222);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -23120);
    frames(0.1);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    frames(0.1);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    frames(0.7);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    frames(8);
    EXPECT_EQ(run.driver().get<brindle::PlayerController>()->shoots, 1);
    auto record = brindle::decodePlayerData(level_test::readFile(run.saveFile()));
    ASSERT_TRUE(record.ok()) << record.message();
    EXPECT_EQ(record->finishedLevel[1], 1) << "not won";
    EXPECT_EQ(record->starsLevel[0], 3);
    SDL_JoystickDetachVirtual(device);
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
