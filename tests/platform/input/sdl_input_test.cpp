/*
 * Feeds hand-built SDL events to eng::SdlInput and checks what eng::Input reports afterwards, with
 * no window or device involved. Each test makes its own mapping over the fixture's Input, hands it
 * one batch of events per simulated frame and then asks the Input for its state. The batches
 * matter: down and up answers last for a single frame, so events that must be told apart go into
 * separate feeds. Sizes are set before positions are checked, because y is flipped and finger
 * positions are fractions of the screen.
 */
#include "platform/input/sdl_input.h"

#include <gtest/gtest.h>

namespace {

// Synthetic SDL events, as a window of 640 x 360 would send them (y down from the top).
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  // SDL marks a mouse event it made from a touch with SDL_TOUCH_MOUSEID here; the default 0 plays
  // a real mouse.
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// x and y are fractions of the window from 0 to 1, not window points as in the mouse helpers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(bool down, SDL_Keycode code, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class SdlInputMapping : public ::testing::Test {
 protected:
  // One call is one frame: the events go through the mapping in order, then beginFrame turns them
  // into the state a test reads. An empty list still advances a frame.
  void feed(eng::SdlInput& mapping, std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) mapping.handle(e);
    input.beginFrame();
  }
  eng::Input input;
};

TEST_F(SdlInputMapping, TheMouseMovesThePointerAndPressesTheButtonInYUpPixels) {
  eng::SdlInput mapping(input);
  mapping.setSizes(640, 360, 640, 360);
  feed(mapping, {mouseMotion(10, 0)});
  // With a height of 360 the rows run from 0 to 359, so y becomes 359 - y: row 0 gives 359 and row
  // 350 gives 9.
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{10, 359}));
  feed(mapping, {mouseButton(true, 100, 350)});
  EXPECT_TRUE(input.getMouseButtonDown());
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{100, 9}));
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_FALSE(input.isMobile());
  feed(mapping, {mouseButton(false, 100, 350)});
  EXPECT_TRUE(input.getMouseButtonUp());
  // Other buttons are not the mouse button.
  feed(mapping, {mouseButton(true, 1, 1, SDL_BUTTON_RIGHT)});
  // The left button was released a frame earlier, so only a right press taken for a left one could
  // make this true.
  EXPECT_FALSE(input.getMouseButton());
}

TEST_F(SdlInputMapping, WithTouchTheMouseIsTheFirstFingerAndTheDeviceAPhone) {
  eng::SdlInput mapping(input, true);
  mapping.setSizes(640, 360, 640, 360);
  EXPECT_TRUE(input.isMobile());
  feed(mapping, {mouseMotion(50, 50)});  // moving with no button held touches nothing
  EXPECT_EQ(input.touchCount(), 0);
  struct Step {
    SDL_Event event;
    eng::TouchPhase phase;
    eng::Vec2 position;
  };
  // Each step is a frame of its own, so the touch shows one phase at a time. y flips as for the
  // mouse: 359 - 60 = 299 and 359 - 160 = 199.
  for (const Step& s : {Step{mouseButton(true, 100, 60), eng::TouchPhase::Began, {100, 299}},
                        Step{mouseMotion(150, 160), eng::TouchPhase::Moved, {150, 199}},
                        Step{mouseButton(false, 150, 160), eng::TouchPhase::Ended, {150, 199}}}) {
    feed(mapping, {s.event});
    ASSERT_EQ(input.touchCount(), 1);
    eng::Touch t = input.getTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, s.phase);
    EXPECT_EQ(t.position, s.position);
  }
  EXPECT_FALSE(input.getMouseButtonDown());  // the press was a touch, not a click
  // The ended touch was still listed in its own frame; one empty frame later it is gone.
  feed(mapping, {});
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputMapping, FingersBecomeTouchesInPixelsWithTheSmallestFreeNumbers) {
  eng::SdlInput mapping(input);
  mapping.setSizes(640, 360, 1280, 720);  // a high-density screen: two pixels a window point
  feed(mapping, {finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 77, 0.5f, 1.0f)});
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.getTouch(0).fingerId, 0);
  // 0.25 * 1280 = 320 across, and 720 - 0.25 * 720 = 540 up. Fractions flip against the full
  // height, so y = 1.0 lands on 0.
  EXPECT_EQ(input.getTouch(0).position, (eng::Vec2{320, 540}));
  EXPECT_EQ(input.getTouch(1).fingerId, 1);
  EXPECT_EQ(input.getTouch(1).position, (eng::Vec2{640, 0}));
  feed(mapping, {finger(SDL_FINGERUP, 9001, 0.25f, 0.25f)});
  feed(mapping, {finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 77, 0.6f, 1.0f)});
  ASSERT_EQ(input.touchCount(), 2);
  // Touches are listed in the order they began, not by number: finger 77 keeps number 1 and now
  // comes first.
  EXPECT_EQ(input.getTouch(0).fingerId, 1);
  EXPECT_EQ(input.getTouch(0).phase, eng::TouchPhase::Moved);
  EXPECT_EQ(input.getTouch(1).fingerId, 0);  // the freed number is used again
  EXPECT_EQ(input.getTouch(1).phase, eng::TouchPhase::Began);
  // A lift of a finger never seen going down is dropped.
  feed(mapping, {finger(SDL_FINGERUP, 12345, 0.5f, 0.5f)});
  EXPECT_EQ(input.touchCount(), 2);
}

TEST_F(SdlInputMapping, MouseEventsMadeUpFromTouchesAreIgnored) {
  eng::SdlInput mapping(input);
  mapping.setSizes(640, 360, 640, 360);
  feed(mapping,
       {mouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), mouseMotion(20, 20, SDL_TOUCH_MOUSEID)});
  EXPECT_FALSE(input.getMouseButtonDown());
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{0, 0}));
}

TEST_F(SdlInputMapping, KeysGoDownAndUpOnceAndRepeatsAndUnknownKeysAreIgnored) {
  eng::SdlInput mapping(input);
  std::vector<Uint32> heard;
  mapping.addListener([&](const SDL_Event& e) { heard.push_back(e.type); });
  feed(mapping, {key(true, SDLK_w)});
  EXPECT_TRUE(input.getKeyDown(eng::Key::W));
  // SDL sends further key-down events with repeat set while a key is held; the key must stay held
  // without going down a second time.
  feed(mapping, {key(true, SDLK_w, true)});
  EXPECT_FALSE(input.getKeyDown(eng::Key::W));
  EXPECT_TRUE(input.getKey(eng::Key::W));
  feed(mapping, {key(false, SDLK_w), key(true, SDLK_F11), key(true, SDLK_CAPSLOCK)});
  EXPECT_TRUE(input.getKeyUp(eng::Key::W));
  EXPECT_TRUE(input.getKeyDown(eng::Key::F11));
  // Key::Count is the answer for a key the engine does not know, so callers have to test for it.
  EXPECT_EQ(eng::SdlInput::keyOf(SDLK_CAPSLOCK), eng::Key::Count);
  // Keys a player may choose as extra ones.
  EXPECT_EQ(eng::SdlInput::keyOf(SDLK_q), eng::Key::Q);
  EXPECT_EQ(eng::SdlInput::keyOf(SDLK_7), eng::Key::Num7);
  EXPECT_EQ(eng::SdlInput::keyOf(SDLK_RSHIFT), eng::Key::RightShift);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  EXPECT_FALSE(mapping.handle(text));
  // W down, its repeat, W up, F11, Caps Lock and the text event make the six.
  EXPECT_EQ(heard.size(), 6u);  // listeners hear every event, used or not
}

TEST_F(SdlInputMapping, APhonesBackGestureIsTheEscapeKey) {
  eng::SdlInput mapping(input);
  // Android reports its back button as SDLK_AC_BACK. Each key is released before the next is
  // pressed, or the second press would find Escape already held.
  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    feed(mapping, {key(true, back)});
    EXPECT_TRUE(input.getKeyDown(eng::Key::Escape)) << back;
    feed(mapping, {key(false, back)});
    EXPECT_TRUE(input.getKeyUp(eng::Key::Escape)) << back;
  }
}

}  // namespace
