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

// The game's own keys first; the rest (letters, digits, Tab, Shift, Ctrl) can be chosen as
// a player's extra keys.
enum class Key {
  W,
  A,
  S,
  D,
  Space,
  Escape,
  Return,
  Backspace,
  Left,
  Right,
  Up,
  Down,
  F11,
  F3,
  B,
  C,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  T,
  U,
  V,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Tab,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  Count
};

// The left button is the mouse button; the right one is only reported, never clicks.
enum class MouseButton { Left, Right, Count };

// The kind of device the player touched last: the game names its controls.
enum class InputDevice { Touch, MouseAndKeyboard, Pad };

// Game-controller buttons, named by where they sit: South is A or cross, East B or circle;
// Up to Right are the d-pad. The rest are made from the axes: RightTrigger is held while
// the trigger is pressed more than halfway, StickUp to StickRight while the left stick is
// pushed more than halfway that way (until it comes back within a third). All pads count as
// one: a button is held while any pad holds it.
enum class PadButton {
  South,
  East,
  Up,
  Down,
  Left,
  Right,
  RightTrigger,
  StickUp,
  StickDown,
  StickLeft,
  StickRight,
  Count
};

class Input {
 public:
  // Backend side.
  void queueTouch(int fingerId, TouchPhase phase, Vec2 position);
  void queueKey(Key key, bool down);
  void queuePointer(Vec2 position);
  void queueMouseButton(bool down, Vec2 position, MouseButton button = MouseButton::Left);
  void setMobile(bool mobile) { mobile_ = mobile; }
  // Pads: a button of the first six (South to Right) going down or up; the left stick as x
  // and y from -1 to 1 with y up; the right trigger from 0 to 1. How many pads are
  // connected: when the last one goes, the computer is the device again.
  void queuePadButton(PadButton button, bool down);
  void queuePadStick(Vec2 stick);
  void queuePadTrigger(float pressed);
  void setPadCount(int count);
  // Text typed on the keyboard (UTF-8), as the system's text input gives it.
  void queueText(const std::string& utf8) { pendingText_ += utf8; }
  // Applies what was queued since the last frame.
  void beginFrame();

  // Game side.
  int touchCount() const;
  Touch getTouch(int index) const;
  bool getKeyDown(Key key) const { return keys_[index(key)].down; }
  bool getKey(Key key) const { return keys_[index(key)].held; }
  bool getKeyUp(Key key) const { return keys_[index(key)].up; }
  Vec2 mousePosition() const { return pointer_; }
  bool getMouseButtonDown(MouseButton b = MouseButton::Left) const { return mouse_[index(b)].down; }
  bool getMouseButton(MouseButton b = MouseButton::Left) const { return mouse_[index(b)].held; }
  bool getMouseButtonUp(MouseButton b = MouseButton::Left) const { return mouse_[index(b)].up; }
  bool getPadButtonDown(PadButton b) const { return pad_[index(b)].down; }
  bool getPadButton(PadButton b) const { return pad_[index(b)].held; }
  bool getPadButtonUp(PadButton b) const { return pad_[index(b)].up; }
  Vec2 padStick() const { return stick_; }
  float padTrigger() const { return trigger_; }
  int padCount() const { return padCount_; }
  // The left stick's last direction pushed at least kPadDeadZone of the way (a unit vector);
  // up and to the right until the stick is first pushed.
  Vec2 padAim() const { return padAim_; }
  static constexpr float kPadDeadZone = 0.2f;
  // Escape or the pad's East button went down this frame, or the extra back key if one is set
  // (not while a text field has the keyboard: that key may be a letter of a name).
  bool getBackDown() const;
  void setExtraBackKey(Key key) { extraBackKey_ = key; }  // Key::Count for none

  // A press of a pad button that a menu took belongs to it until the button is up again.
  void claimPadButton(PadButton b) { padClaimed_[index(b)] = true; }
  bool isPadButtonClaimed(PadButton b) const { return padClaimed_[index(b)]; }
  // The game aims with the left stick: during the next frame's input step the stick does not
  // move a menu's focus. Asked for again each frame it should hold.
  void claimStickForAiming() { stickAimsNext_ = true; }
  bool stickAims() const { return stickAims_; }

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
  struct KeyState {
    bool down = false, up = false, held = false;
  };
  struct PendingTouch {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
  };
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }
  static std::size_t index(PadButton b) { return static_cast<std::size_t>(b); }
  void applyPad();
  struct PendingButton {
    MouseButton button;
    bool down;
    Vec2 position;
  };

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
  std::array<KeyState, static_cast<int>(PadButton::Count)> pad_{};
  std::array<bool, static_cast<int>(PadButton::Count)> padClaimed_{};
  std::vector<std::pair<PadButton, bool>> pendingPad_;
  Vec2 stick_, pendingStick_;
  float trigger_ = 0, pendingTrigger_ = 0;
  bool padAxesMoved_ = false;
  Vec2 padAim_{0.70710678f, 0.70710678f};
  int padCount_ = 0;
  bool padDropped_ = false;
  bool stickAims_ = false, stickAimsNext_ = false;
  Key extraBackKey_ = Key::Count;
  std::string pendingText_;
  std::string typedText_;
  bool textInputWanted_ = false;
};

}  // namespace eng
