#pragma once
// SDL's mouse, keyboard and touch events turned into the engine's input, in screen pixels
// with the origin at the bottom left and y up (the top row of a 720-pixel screen is 719).
//
// Mouse: the pointer follows it, the left button is the mouse button and the right one is
// reported as the right button. With
// mouseIsFinger (the --touch option) the left button instead puts finger 0 down, moves it
// while held and lifts it, and the input reports a phone, so the phone controls can be
// played with a mouse. Touch screens: each finger gets the smallest free finger number
// while it is down; the mouse events SDL makes up from touches are ignored, so a touch is
// never seen twice. Held keys repeating are not new presses.
//
// Game controllers (SDL's game-controller layer, so any pad it knows has the same layout):
// each is opened as it is connected and closed as it goes; SDL reports the pads present at
// start as connected too. A, B and the d-pad are the engine's pad buttons, the left stick
// and the right trigger its axes; all pads act as one. A pad pulled out while a button is
// held lets the button go, so nothing stays pressed.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/input.h"

namespace eng {

class SdlInput {
 public:
  explicit SdlInput(Input& input, bool mouseIsFinger = false);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The window's size in SDL's event coordinates and the picture's size in pixels (they
  // differ on high-density screens).
  void setSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight);
  // Returns whether the event was input for the engine. Every event then goes to the
  // listeners as well.
  bool handle(const SDL_Event& event);
  // For what the mapping does not cover (text typed into a field, for instance).
  void addListener(std::function<void(const SDL_Event&)> listener) { listeners_.push_back(std::move(listener)); }

  // The engine key of an SDL key, or Key::Count for keys the game does not use.
  static Key keyOf(SDL_Keycode key);
  // How many game controllers are open.
  int padCount() const { return static_cast<int>(pads_.size()); }

 private:
  static constexpr std::size_t kPadButtons = 6;  // South to Right
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<bool, kPadButtons> buttons{};
    Vec2 stick;
    float trigger = 0;
  };
  void addPad(int deviceIndex);
  void removePad(SDL_JoystickID id);
  Pad* padOf(SDL_JoystickID id);
  void padButton(SDL_JoystickID id, Uint8 button, bool down);
  void padAxis(SDL_JoystickID id, Uint8 axis, Sint16 value);
  // Queues the buttons whose any-pad state changed.
  void queuePadButtons();

  Vec2 fromWindow(int x, int y) const;
  Vec2 fromTouch(float x, float y) const;
  int fingerNumber(SDL_FingerID id, bool adding);

  Input& input_;
  bool mouseIsFinger_;
  bool mouseHeld_ = false;
  int windowWidth_ = 1, windowHeight_ = 1, screenWidth_ = 1, screenHeight_ = 1;
  std::vector<SDL_FingerID> fingers_;  // index = finger number; 0 marks a free number
  std::vector<bool> used_;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
  std::vector<Pad> pads_;
  std::array<bool, kPadButtons> padHeld_{};
};

}  // namespace eng
