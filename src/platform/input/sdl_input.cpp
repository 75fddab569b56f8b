/*
 * Translates SDL events into calls on the engine's Input, which it holds by reference. handle() is
 * the entry point: it picks a case by event type, converts positions with the sizes last given to
 * setSizes, and queues the result. Finger numbers, the held mouse button and the state of each
 * open pad are kept between events, because a single SDL event tells only what changed. Pads are
 * merged before they reach the input: buttons through a comparison with what was last queued, the
 * stick and trigger by passing on the latest movement.
 */
#include "platform/input/sdl_input.h"

#include <algorithm>

namespace eng {

SdlInput::SdlInput(Input& input, bool mouseIsFinger) : input_(input), mouseIsFinger_(mouseIsFinger) {
  if (mouseIsFinger) input_.setMobile(true);
  // Scanning works only once SDL's controller subsystem is up; without it, pads can still arrive
  // later through handle().
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    for (int i = 0; i < SDL_NumJoysticks(); ++i) addPad(i);
}

// pads_ owns the controller handles: each is opened once in addPad and closed either here or in
// removePad.
SdlInput::~SdlInput() {
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

// The pointer leads into pads_, so it must not be kept across addPad or removePad, which may move
// the elements.
SdlInput::Pad* SdlInput::padOf(SDL_JoystickID id) {
  for (Pad& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

void SdlInput::addPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // The device index is just a position in SDL's current list; the instance id stays with the pad
  // while it is connected, and later events carry that id.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || padOf(id)) return;  // the start-up scan and the connect event name the same pad
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  pads_.push_back({controller, id, {}, {}, 0});
  input_.setPadCount(padCount());
}

void SdlInput::removePad(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  // Read before the erase, which destroys the pad's state.
  const bool axesMoved = it->stick != Vec2{} || it->trigger != 0;
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
  // Must follow the erase, so that the removed pad's buttons no longer count as held. A button
  // that another pad still holds stays down.
  queuePadButtons();
  if (axesMoved) {
    input_.queuePadStick({});
    input_.queuePadTrigger(0);
  }
  input_.setPadCount(padCount());
}

// padHeld_ is the merged state last queued. If two pads hold South and one lets go, held stays
// true and nothing is queued; the second release queues the single up event. The loop index
// doubles as the PadButton value, so the enum's first kPadButtons values must match the array.
void SdlInput::queuePadButtons() {
  for (std::size_t b = 0; b < kPadButtons; ++b) {
    const bool held = std::any_of(pads_.begin(), pads_.end(), [b](const Pad& p) { return p.buttons[b]; });
    if (held == padHeld_[b]) continue;
    padHeld_[b] = held;
    input_.queuePadButton(static_cast<PadButton>(b), held);
  }
}

void SdlInput::padButton(SDL_JoystickID id, Uint8 button, bool down) {
  Pad* pad = padOf(id);
  if (!pad) return;
  PadButton mapped = PadButton::Count;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      mapped = PadButton::South;
      break;
    case SDL_CONTROLLER_BUTTON_B:
      mapped = PadButton::East;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      mapped = PadButton::Up;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      mapped = PadButton::Down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      mapped = PadButton::Left;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      mapped = PadButton::Right;
      break;
    default:
      // Leaving here keeps PadButton::Count from being used as an index below.
      return;
  }
  pad->buttons[static_cast<std::size_t>(mapped)] = down;
  queuePadButtons();
}

void SdlInput::padAxis(SDL_JoystickID id, Uint8 axis, Sint16 value) {
  Pad* pad = padOf(id);
  if (!pad) return;
  // Sint16 reaches -32768, which divides to slightly under -1, hence the clamp. A value of 16384
  // gives about 0.5.
  const float amount = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      pad->stick.x = amount;
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      pad->stick.y = -amount;
      break;  // SDL's y points down
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      pad->trigger = std::max(0.0f, amount);
      input_.queuePadTrigger(pad->trigger);
      // Returns rather than breaks, so a trigger movement does not also queue the stick.
      return;
    default:
      return;
  }
  // The pad moved last speaks for all.
  input_.queuePadStick(pad->stick);
}

// The lower bound of 1 keeps fromWindow from dividing by zero when a size is reported as 0.
void SdlInput::setSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  screenWidth_ = std::max(1, screenWidth);
  screenHeight_ = std::max(1, screenHeight);
}

// Scales from window coordinates to pixels, then flips y. With a 640x360 window on a 1280x720
// screen, (100, 100) becomes (200, 719 - 200) = (200, 519).
Vec2 SdlInput::fromWindow(int x, int y) const {
  float sx = static_cast<float>(screenWidth_) / static_cast<float>(windowWidth_);
  float sy = static_cast<float>(screenHeight_) / static_cast<float>(windowHeight_);
  return {static_cast<float>(x) * sx, static_cast<float>(screenHeight_ - 1) - static_cast<float>(y) * sy};
}

Vec2 SdlInput::fromTouch(float x, float y) const {
  // Touch positions are 0..1 of the window, top left at 0.
  return {x * static_cast<float>(screenWidth_), (1.0f - y) * static_cast<float>(screenHeight_)};
}

// Looks for a finger already down first, then, if adding, takes the lowest free slot and grows
// both vectors together only when none is free. With 0, 1 and 2 down, lifting 1 makes the next new
// finger 1 again. used_ alone decides whether a slot is free, as a lifted finger's id stays in
// fingers_.
int SdlInput::fingerNumber(SDL_FingerID id, bool adding) {
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (used_[i] && fingers_[i] == id) return static_cast<int>(i);
  if (!adding) return -1;
  for (std::size_t i = 0; i < fingers_.size(); ++i)
    if (!used_[i]) {
      fingers_[i] = id;
      used_[i] = true;
      return static_cast<int>(i);
    }
  fingers_.push_back(id);
  used_.push_back(true);
  return static_cast<int>(fingers_.size() - 1);
}

// Works on key codes, not scan codes, so letters follow the user's keyboard layout rather than the
// physical position.
Key SdlInput::keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_SPACE:
      return Key::Space;
    // A phone's back gesture arrives as the back key; the game treats both alike.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_F11:
      return Key::F11;
    case SDLK_F3:
      return Key::F3;
    case SDLK_b:
      return Key::B;
    case SDLK_c:
      return Key::C;
    case SDLK_e:
      return Key::E;
    case SDLK_f:
      return Key::F;
    case SDLK_g:
      return Key::G;
    case SDLK_h:
      return Key::H;
    case SDLK_i:
      return Key::I;
    case SDLK_j:
      return Key::J;
    case SDLK_k:
      return Key::K;
    case SDLK_l:
      return Key::L;
    case SDLK_m:
      return Key::M;
    case SDLK_n:
      return Key::N;
    case SDLK_o:
      return Key::O;
    case SDLK_p:
      return Key::P;
    case SDLK_q:
      return Key::Q;
    case SDLK_r:
      return Key::R;
    case SDLK_t:
      return Key::T;
    case SDLK_u:
      return Key::U;
    case SDLK_v:
      return Key::V;
    case SDLK_x:
      return Key::X;
    case SDLK_y:
      return Key::Y;
    case SDLK_z:
      return Key::Z;
    case SDLK_0:
      return Key::Num0;
    case SDLK_1:
      return Key::Num1;
    case SDLK_2:
      return Key::Num2;
    case SDLK_3:
      return Key::Num3;
    case SDLK_4:
      return Key::Num4;
    case SDLK_5:
      return Key::Num5;
    case SDLK_6:
      return Key::Num6;
    case SDLK_7:
      return Key::Num7;
    case SDLK_8:
      return Key::Num8;
    case SDLK_9:
      return Key::Num9;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    default:
      return Key::Count;
  }
}

bool SdlInput::handle(const SDL_Event& event) {
  bool used = true;
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      // SDL made this event up from a touch; it still counts as used, but queues nothing.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Vec2 p = fromWindow(event.motion.x, event.motion.y);
      input_.queuePointer(p);
      if (mouseIsFinger_ && mouseHeld_) input_.queueTouch(0, TouchPhase::Moved, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      Vec2 p = fromWindow(event.button.x, event.button.y);
      // In finger mode the right button fails this test and is reported as unused by the next one.
      if (event.button.button == SDL_BUTTON_RIGHT && !mouseIsFinger_) {
        input_.queueMouseButton(down, p, MouseButton::Right);
        break;
      }
      if (event.button.button != SDL_BUTTON_LEFT) {
        used = false;
        break;
      }
      input_.queuePointer(p);
      if (mouseIsFinger_) {
        // Only a change of state becomes a touch, so a repeated down cannot begin finger 0 twice
        // and a stray up cannot end a touch that never began. mouseHeld_ must therefore be updated
        // after this comparison.
        if (down != mouseHeld_) input_.queueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, p);
      } else {
        input_.queueMouseButton(down, p);
      }
      mouseHeld_ = down;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 p = fromTouch(event.tfinger.x, event.tfinger.y);
      int number = fingerNumber(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (number < 0) break;  // a move or lift of a finger we never saw go down
      // With the mouse acting as finger 0, real fingers count from 1.
      int id = mouseIsFinger_ ? number + 1 : number;
      TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
      input_.queueTouch(id, phase, p);
      // Freed only after the Ended touch is queued; from here the number can go to the next
      // finger.
      if (event.type == SDL_FINGERUP) used_[static_cast<std::size_t>(number)] = false;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key = keyOf(event.key.keysym.sym);
      if (key == Key::Count) {
        used = false;
        break;
      }
      // A repeat of a mapped key queues nothing, yet handle() still returns true for it.
      if (event.type == SDL_KEYDOWN && event.key.repeat) break;
      input_.queueKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For this event SDL's which is a device index, while for the removal below it is an
      // instance id.
      addPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      removePad(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      padButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      padAxis(event.caxis.which, event.caxis.axis, event.caxis.value);
      break;
    default:
      used = false;
  }
  // Runs after the input has been queued and for ignored events too. A listener must not call
  // addListener from here, since growing the vector would invalidate this loop.
  for (auto& listener : listeners_) listener(event);
  return used;
}

}  // namespace eng
