#pragma once
// Input as data: touches, keys and the pointer, in screen pixels with the origin at the
// bottom left and y up. Backends queue events; the engine applies them once per frame.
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

class Input {
 public:
  // Backend side.
  void queueTouch(int fingerId, TouchPhase phase, Vec2 position);
  void queueKey(Key key, bool down);
  void queuePointer(Vec2 position);
  void queueMouseButton(bool down, Vec2 position);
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
  bool GetMouseButtonDown() const { return mouse_.down; }
  bool GetMouseButton() const { return mouse_.held; }
  bool GetMouseButtonUp() const { return mouse_.up; }
  // A phone or tablet: the game plays with touches instead of pointer and W.
  bool isMobile() const { return mobile_; }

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

  std::array<KeyState, static_cast<int>(Key::Count)> keys_{};
  std::vector<std::pair<Key, bool>> pendingKeys_;
  std::deque<PendingTouch> pendingTouches_;
  std::vector<Touch> touches_;
  std::vector<int> claimed_;
  KeyState mouse_;
  std::vector<std::pair<bool, Vec2>> pendingMouse_;
  Vec2 pointer_;
  bool mobile_ = false;
  std::string pendingText_;
  std::string typedText_;
  bool textInputWanted_ = false;
};

}  // namespace eng
