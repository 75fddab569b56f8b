#include "platform/input/sdl_input.h"

#include <algorithm>

namespace eng {

SdlInput::SdlInput(Input& input, bool mouseIsFinger) : input_(input), mouseIsFinger_(mouseIsFinger) {
  if (mouseIsFinger) input_.setMobile(true);
}

void SdlInput::setSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  screenWidth_ = std::max(1, screenWidth);
  screenHeight_ = std::max(1, screenHeight);
}

Vec2 SdlInput::fromWindow(int x, int y) const {
  float sx = static_cast<float>(screenWidth_) / static_cast<float>(windowWidth_);
  float sy = static_cast<float>(screenHeight_) / static_cast<float>(windowHeight_);
  return {static_cast<float>(x) * sx, static_cast<float>(screenHeight_ - 1) - static_cast<float>(y) * sy};
}

Vec2 SdlInput::fromTouch(float x, float y) const {
  // Touch positions are 0..1 of the window, top left at 0.
  return {x * static_cast<float>(screenWidth_), (1.0f - y) * static_cast<float>(screenHeight_)};
}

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

Key SdlInput::keyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_w: return Key::W;
    case SDLK_a: return Key::A;
    case SDLK_s: return Key::S;
    case SDLK_d: return Key::D;
    case SDLK_SPACE: return Key::Space;
    // A phone's back gesture arrives as the back key; the game treats both alike.
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F11: return Key::F11;
    case SDLK_F3: return Key::F3;
    default: return Key::Count;
  }
}

bool SdlInput::handle(const SDL_Event& event) {
  bool used = true;
  switch (event.type) {
    case SDL_MOUSEMOTION: {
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
      if (event.button.button == SDL_BUTTON_RIGHT && !mouseIsFinger_) {
        input_.queueMouseButton(down, p, MouseButton::Right);
        break;
      }
      if (event.button.button != SDL_BUTTON_LEFT) { used = false; break; }
      input_.queuePointer(p);
      if (mouseIsFinger_) {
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
      if (event.type == SDL_FINGERUP) used_[static_cast<std::size_t>(number)] = false;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key = keyOf(event.key.keysym.sym);
      if (key == Key::Count) { used = false; break; }
      if (event.type == SDL_KEYDOWN && event.key.repeat) break;
      input_.queueKey(key, event.type == SDL_KEYDOWN);
      break;
    }
    default:
      used = false;
  }
  for (auto& listener : listeners_) listener(event);
  return used;
}

}  // namespace eng
