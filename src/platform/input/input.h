#pragma once
// Input as data: touches, keys, the pointer and its two buttons, in screen pixels with the
// origin at the bottom left and y up. Backends queue events; the engine applies them once
// per frame.
//
// A key may go down and up in one frame (both flags set). A touch shows one phase a frame:
// phases that arrive together are spread over the following frames, so a touch with no
// move is Began in one frame and Ended in a later one.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key { W, A, S, D, Space, Escape, Return, Backspace, Left, Right, Up, Down, F11, F3, Count };

// The left button is the mouse button; the right one is only reported, never clicks.
enum class MouseButton { Left, Right, Count };

// The kind of device the player touched last: the game names its controls. A pad would
// join here.
enum class InputDevice { Touch, MouseAndKeyboard };

class Input {
 public:
  // Backend side.
  void queueTouch(int fingerId, TouchPhase phase, Vec2 position);
  void queueKey(Key key, bool down);
  void queuePointer(Vec2 position);
  void queueMouseButton(bool down, Vec2 position, MouseButton button = MouseButton::Left);
  void setMobile(bool mobile) { mobile_ = mobile; }
  // Text typed on the keyboard (UTF-8), as the system's text input gives it.
  void queueText(const std::string& utf8) { pendingText_ += utf8; }
  // Applies what was queued since the last frame.
  void beginFrame();

  // Game side.
  int touchCount() const;
  Touch GetTouch(int index) const;
  bool GetKeyDown(Key key) const { return keys_[index(key)].down; }
  bool GetKey(Key key) const { return keys_[index(key)].held; }
  bool GetKeyUp(Key key) const { return keys_[index(key)].up; }
  Vec2 mousePosition() const { return pointer_; }
  bool GetMouseButtonDown(MouseButton b = MouseButton::Left) const { return mouse_[index(b)].down; }
  bool GetMouseButton(MouseButton b = MouseButton::Left) const { return mouse_[index(b)].held; }
  bool GetMouseButtonUp(MouseButton b = MouseButton::Left) const { return mouse_[index(b)].up; }
  // A phone or tablet: the game plays with touches instead of pointer and W.
  bool isMobile() const { return mobile_; }
  // Touch until a key, the pointer or a mouse button is used; on a phone always touch.
  InputDevice lastDevice() const { return mobile_ ? InputDevice::Touch : lastDevice_; }

  // A press of the left button that a user-interface widget took belongs to it until the
  // button is up again (the frame of the release included): the level does not aim with it.
  void claimMouseButton() { mouseClaimed_ = true; }
  bool isMouseButtonClaimed() const { return mouseClaimed_; }

  // A touch that a user-interface control took is hidden from the game until it ends.
  void claimTouch(int fingerId);
  // All touches of this frame, claimed ones included (for the user interface).
  const std::vector<Touch>& allTouches() const { return touches_; }
  bool isClaimed(int fingerId) const;

  // Text typed since the last frame (UTF-8).
  const std::string& typedText() const { return typedText_; }
  // Whether a text field has the keyboard focus; a window backend starts and stops the
  // system's text input (and its on-screen keyboard) to match.
  void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
  bool textInputWanted() const { return textInputWanted_; }

 private:
  struct KeyState { bool down = false, up = false, held = false; };
  struct PendingTouch { int fingerId; TouchPhase phase; Vec2 position; };
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }
  struct PendingButton { MouseButton button; bool down; Vec2 position; };

  std::array<KeyState, static_cast<int>(Key::Count)> keys_{};
  std::vector<std::pair<Key, bool>> pendingKeys_;
  std::deque<PendingTouch> pendingTouches_;
  std::vector<Touch> touches_;
  std::vector<int> claimed_;
  std::array<KeyState, static_cast<int>(MouseButton::Count)> mouse_{};
  std::vector<PendingButton> pendingMouse_;
  bool mouseClaimed_ = false;
  Vec2 pointer_;
  bool pointerMoved_ = false;
  bool mobile_ = false;
  InputDevice lastDevice_ = InputDevice::MouseAndKeyboard;
  std::string pendingText_;
  std::string typedText_;
  bool textInputWanted_ = false;
};

}  // namespace eng
