// The mouse on a computer, through SDL's own event queue as a window gets it: the left
// button holds the shot as W does, a press on a widget belongs to the widget, a click too
// short for the minimum force does nothing, and a right-click cancels a held shot. The
// first level's tips follow the button.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../frontend/screen_test_support.h"
#include "frontend/tutorial.h"
#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/input/sdl_input.h"
#include "platform/render/sprite_renderer.h"

namespace {

using brindle::PlayerController;
using eng::Vec2;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFramesASecond = 60;

class MouseShots : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    sdl.setSizes(kWidth, kHeight, kWidth, kHeight);
    run.load("Level_1");
    ASSERT_FALSE(run.engine().input().isMobile());
    controller = run.driver().get<PlayerController>();
    ASSERT_NE(controller, nullptr);
    // Let the creature settle on the ground.
    frames(kFramesASecond);
    ASSERT_FALSE(controller->inAir);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // Runs frames; before each, what SDL queued goes through the window's mapping.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) sdl.handle(event);
      run.driver().step();
    }
  }
  // SDL's window coordinates: y down from the top.
  static int windowY(float y) { return kHeight - 1 - static_cast<int>(y); }
  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void move(Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(at.x);
    e.motion.y = windowY(at.y);
    push(e);
  }
  void button(bool down, Vec2 at, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(at.x);
    e.button.y = windowY(at.y);
    push(e);
  }
  void key(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = SDLK_w;
    push(e);
  }

  Vec2 creatureOnScreen() { return controller->playerPositionScreen.xy(); }
  // Which of the first level's tips shows: 1 tap, 2 power, 3 release; 0 when not one alone.
  int shownTip() {
    const char* panels[] = {"Tutorial/TapPanel", "Tutorial/PowerPanel", "Tutorial/FinishPanel"};
    int shown = 0, count = 0;
    for (int k = 0; k < 3; ++k)
      if (run.engine().find(panels[k])) shown = k + 1, ++count;
    return count == 1 ? shown : 0;
  }
  float arrowHeight() { return controller->directionArrow->transform().localScale().y; }
  eng::Color arrowColor() {
    return controller->directionArrow->getComponentInChildren<eng::SpriteRenderer>(true)->color;
  }
  Vec2 velocity() { return controller->rBodyPlayer->velocity(); }

  level_test::GameRun run{kWidth, kHeight};
  eng::SdlInput sdl{run.engine().input()};
  PlayerController* controller = nullptr;
};

TEST_F(MouseShots, HoldingTheLeftButtonBuildsTheForceAsWDoesAndThePointerAims) {
  const Vec2 aim = creatureOnScreen() + Vec2{300, 200};
  move(aim);
  frames(2);
  EXPECT_EQ(shownTip(), 1);
  button(true, aim);
  frames(1);
  EXPECT_TRUE(controller->shootPressed);
  EXPECT_EQ(shownTip(), 3);  // the pointer is far from the creature on both axes
  frames(kFramesASecond * 6 / 10 - 1);
  // 0.6 s of holding: 0.4 of the full force, and the arrow as long and as red as that.
  EXPECT_NEAR(controller->jumpForce, 8, 0.4);
  EXPECT_NEAR(arrowHeight(), 0.4, 0.02);
  EXPECT_NEAR(arrowColor().g, 0.6, 0.02);
  frames(kFramesASecond * 6 / 10);
  button(false, aim);
  frames(1);
  EXPECT_EQ(controller->shoots, 1);
  EXPECT_TRUE(controller->inAir);
  EXPECT_EQ(shownTip(), 1);
  // 1.2 s: force 16 towards the pointer (up and to the right).
  EXPECT_NEAR(std::hypot(controller->velocityX, controller->velocityY), 16, 0.4);
  const Vec2 towards = (aim - creatureOnScreen()).normalized();
  const Vec2 flight = Vec2{controller->velocityX, controller->velocityY}.normalized();
  EXPECT_NEAR(flight.x, towards.x, 0.05);
  EXPECT_NEAR(flight.y, towards.y, 0.05);
  EXPECT_GT(velocity().x, 0);
}

TEST_F(MouseShots, AClickTooShortForTheMinimumForceDoesNothingWhileWStillShootsWeakly) {
  const Vec2 aim = creatureOnScreen() + Vec2{200, 150};
  move(aim);
  frames(2);
  // 0.2 s gives force 2.7, not above 3; 0 s (down and up in one frame) gives 0.
  for (int held : {kFramesASecond / 5, 0}) {
    SCOPED_TRACE(held);
    button(true, aim);
    if (held > 0) frames(held);
    button(false, aim);
    frames(1);
    EXPECT_FALSE(controller->shootPressed);
    EXPECT_EQ(controller->shoots, 0);
    EXPECT_FALSE(controller->inAir);
    EXPECT_NEAR(velocity().x, 0, 0.05);
    EXPECT_EQ(shownTip(), 1);
  }
  // 0.3 s: force 4, which fires.
  button(true, aim);
  frames(kFramesASecond * 3 / 10);
  button(false, aim);
  frames(1);
  EXPECT_EQ(controller->shoots, 1);
  frames(8 * kFramesASecond);
  // W keeps its rule: a short tap is a weak shot, and it counts.
  ASSERT_FALSE(controller->inAir);
  key(true);
  frames(kFramesASecond / 5);
  key(false);
  frames(1);
  EXPECT_EQ(controller->shoots, 2);
}

TEST_F(MouseShots, APressOnAWidgetBelongsToTheWidgetAndNeverAims) {
  eng::GameObject* restart = run.engine().find("LevelHud/Buttons/RestartButton");
  ASSERT_NE(restart, nullptr);
  const Vec2 on = screen_test::centreOf(run.engine(), *restart);
  move(on);
  frames(1);
  button(true, on);
  frames(kFramesASecond);
  EXPECT_FALSE(controller->shootPressed);
  EXPECT_EQ(controller->jumpForce, 0);
  EXPECT_EQ(shownTip(), 1);
  // Dragged off the button and released over the level: still no shot, and no click.
  const Vec2 off = creatureOnScreen() + Vec2{300, 200};
  move(off);
  button(false, off);
  frames(1);
  EXPECT_EQ(controller->shoots, 0);
  EXPECT_FALSE(controller->inAir);
  // The next press over the level aims again, and a click on the button restarts the level.
  button(true, off);
  frames(1);
  EXPECT_TRUE(controller->shootPressed);
  button(false, off);
  frames(1);
  controller->shoots = 2;
  move(on);
  button(true, on);
  frames(1);
  button(false, on);
  frames(10);
  PlayerController* fresh = run.driver().get<PlayerController>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->shoots, 0);
}

TEST_F(MouseShots, ARightClickWhileTheButtonOrWIsHeldCancelsTheShot) {
  struct Case {
    const char* what;
    bool withKey;
  };
  const Vec2 aim = creatureOnScreen() + Vec2{250, 180};
  move(aim);
  frames(2);
  for (Case c : {Case{"left button", false}, Case{"W", true}}) {
    SCOPED_TRACE(c.what);
    if (c.withKey)
      key(true);
    else
      button(true, aim);
    frames(kFramesASecond);
    ASSERT_TRUE(controller->shootPressed);
    ASSERT_GT(arrowHeight(), 0.5);
    button(true, aim, SDL_BUTTON_RIGHT);
    frames(1);
    button(false, aim, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(controller->shootPressed);
    EXPECT_EQ(controller->jumpForce, 0);
    EXPECT_EQ(arrowHeight(), 0);
    EXPECT_EQ(arrowColor(), eng::Color::white());
    EXPECT_EQ(shownTip(), 1);
    // Held on, then let go: nothing fires.
    frames(kFramesASecond / 2);
    EXPECT_EQ(arrowHeight(), 0);
    if (c.withKey)
      key(false);
    else
      button(false, aim);
    frames(1);
    EXPECT_EQ(controller->shoots, 0);
    EXPECT_FALSE(controller->inAir);
  }
  // A right-click with nothing held does nothing; the next hold shoots as before.
  button(true, aim, SDL_BUTTON_RIGHT);
  button(false, aim, SDL_BUTTON_RIGHT);
  frames(1);
  key(true);
  frames(kFramesASecond);
  key(false);
  frames(1);
  EXPECT_EQ(controller->shoots, 1);
}

TEST_F(MouseShots, WhileOneHoldsTheShotTheOtherIsIgnored) {
  const Vec2 aim = creatureOnScreen() + Vec2{250, 180};
  move(aim);
  frames(2);
  // The button holds; W going down and up meanwhile neither restarts nor fires it.
  button(true, aim);
  frames(kFramesASecond / 2);
  key(true);
  frames(kFramesASecond / 2);
  key(false);
  frames(1);
  EXPECT_EQ(controller->shoots, 0);
  EXPECT_TRUE(controller->shootPressed);
  EXPECT_NEAR(controller->jumpForce, 20.0 * (1.0 + 1.0 / 60) / 1.5, 0.3);
  button(false, aim);
  frames(1);
  EXPECT_EQ(controller->shoots, 1);
}

}  // namespace
