/*
 * Turns queued device events into the state the game reads during one frame. The queue functions
 * mostly just store; beginFrame() clears the last frame's down and up flags, replays the stored
 * events in order of arrival and empties the queues. Keys, mouse buttons and pad buttons share one
 * press-and-release rule, while touches are handed out one event per finger and the rest wait for
 * later frames.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace eng {

void Input::queueTouch(int fingerId, TouchPhase phase, Vec2 position) {
  pendingTouches_.push_back({fingerId, phase, position});
}

void Input::queueKey(Key key, bool down) { pendingKeys_.emplace_back(key, down); }

void Input::queuePointer(Vec2 position) {
  // The position takes effect at once, but the flag stays up until beginFrame(), even if the
  // pointer returns to where it was.
  pointerMoved_ = pointerMoved_ || position != pointer_;
  pointer_ = position;
}

void Input::queueMouseButton(bool down, Vec2 position, MouseButton button) {
  pendingMouse_.push_back({button, down, position});
}

void Input::queuePadButton(PadButton button, bool down) { pendingPad_.emplace_back(button, down); }

void Input::queuePadStick(Vec2 stick) {
  pendingStick_ = stick;
  padAxesMoved_ = true;
}

void Input::queuePadTrigger(float pressed) {
  pendingTrigger_ = pressed;
  padAxesMoved_ = true;
}

void Input::setPadCount(int count) {
  count = std::max(0, count);
  if (count == 0 && padCount_ > 0) padDropped_ = true;
  padCount_ = count;
}

bool Input::getBackDown() const {
  return getKeyDown(Key::Escape) || getPadButtonDown(PadButton::East) ||
         (extraBackKey_ != Key::Count && !textInputWanted_ && getKeyDown(extraBackKey_));
}

namespace {

// The stick steps a menu when pushed past half of its way and again only after it came
// back within a third, so a stick held near the threshold does not flicker.
constexpr float kStickStepAt = 0.5f;
constexpr float kStickBackAt = 1.0f / 3;
constexpr float kTriggerAt = 0.5f;
constexpr float kTriggerBackAt = 0.45f;

// Repeated downs of a held button raise no second press, and an up without a press is ignored. A
// down and up in one frame leave both flags set and held false.
void apply(bool down, bool& isDown, bool& isUp, bool& held) {
  if (down) {
    if (!held) isDown = true;
    held = true;
  } else if (held || isDown) {
    isUp = true;
    held = false;
  }
}

}  // namespace

void Input::applyPad() {
  bool padUsed = false;
  for (auto& b : pad_) b.down = b.up = false;
  for (auto [button, down] : pendingPad_) {
    KeyState& s = pad_[index(button)];
    apply(down, s.down, s.up, s.held);
    padUsed = padUsed || down;
  }
  pendingPad_.clear();
  if (padAxesMoved_) {
    padAxesMoved_ = false;
    stick_ = pendingStick_;
    trigger_ = pendingTrigger_;
    const float length = stick_.length();
    if (length >= kPadDeadZone) {
      padAim_ = stick_ * (1 / length);
      padUsed = true;
    }
    if (trigger_ > kTriggerAt) padUsed = true;
  }
  // Two thresholds make a button out of an axis. A trigger at 0.52 presses it, 0.47 keeps it held,
  // and 0.44 releases it; from rest, 0.47 would not press.
  auto follow = [this](PadButton button, float amount, float pressAt, float backAt) {
    KeyState& s = pad_[index(button)];
    const bool on = s.held ? amount > backAt : amount > pressAt;
    if (on != s.held) apply(on, s.down, s.up, s.held);
  };
  follow(PadButton::RightTrigger, trigger_, kTriggerAt, kTriggerBackAt);
  follow(PadButton::StickUp, stick_.y, kStickStepAt, kStickBackAt);
  follow(PadButton::StickDown, -stick_.y, kStickStepAt, kStickBackAt);
  follow(PadButton::StickLeft, -stick_.x, kStickStepAt, kStickBackAt);
  follow(PadButton::StickRight, stick_.x, kStickStepAt, kStickBackAt);
  for (std::size_t i = 0; i < pad_.size(); ++i)
    if (pad_[i].down || (!pad_[i].held && !pad_[i].up)) padClaimed_[i] = false;

  if (padUsed) lastDevice_ = InputDevice::Pad;
  // The count is checked again because a pad may have come back since the drop was noted.
  if (padDropped_ && padCount_ == 0 && lastDevice_ == InputDevice::Pad) lastDevice_ = InputDevice::MouseAndKeyboard;
  padDropped_ = false;
  // The request holds for one frame: it moves from next to current here and must be made again.
  stickAims_ = stickAimsNext_;
  stickAimsNext_ = false;
}

void Input::beginFrame() {
  // Has to be read before the queues are emptied below.
  const bool computerUsed = !pendingKeys_.empty() || !pendingMouse_.empty() || pointerMoved_;
  pointerMoved_ = false;
  for (auto& k : keys_) k.down = k.up = false;
  for (auto [key, down] : pendingKeys_) {
    KeyState& s = keys_[index(key)];
    apply(down, s.down, s.up, s.held);
  }
  pendingKeys_.clear();
  typedText_.swap(pendingText_);
  pendingText_.clear();

  for (auto& b : mouse_) b.down = b.up = false;
  for (const PendingButton& p : pendingMouse_) {
    pointer_ = p.position;
    KeyState& s = mouse_[index(p.button)];
    apply(p.down, s.down, s.up, s.held);
  }
  pendingMouse_.clear();
  // A new press is the widgets' to claim again; a claim outlives its release by one frame.
  const KeyState& left = mouse_[index(MouseButton::Left)];
  if (left.down || (!left.held && !left.up)) mouseClaimed_ = false;
  if (computerUsed) lastDevice_ = InputDevice::MouseAndKeyboard;
  if (!pendingTouches_.empty()) lastDevice_ = InputDevice::Touch;
  // The pad comes last, so when several devices were used in one frame it wins over touch, and
  // touch over the computer.
  applyPad();

  // Touches that ended last frame are gone now; the others stand still unless an event comes.
  std::erase_if(touches_, [this](const Touch& t) {
    bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (gone) std::erase(claimed_, t.fingerId);
    return gone;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  // One event per finger this frame; consecutive moves of a finger fold into one.
  std::vector<int> served;
  for (auto it = pendingTouches_.begin(); it != pendingTouches_.end();) {
    if (std::find(served.begin(), served.end(), it->fingerId) != served.end()) {
      ++it;
      continue;
    }
    PendingTouch ev = *it;
    it = pendingTouches_.erase(it);
    if (ev.phase == TouchPhase::Moved) {
      // Folding stops at an event of another finger, so the order between fingers is kept.
      while (it != pendingTouches_.end() && it->fingerId == ev.fingerId && it->phase == TouchPhase::Moved) {
        ev.position = it->position;
        it = pendingTouches_.erase(it);
      }
    }
    served.push_back(ev.fingerId);
    auto existing =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == ev.fingerId; });
    // A Began for a finger already down replaces the old touch and drops its claim; other phases
    // of an unknown finger are ignored.
    if (ev.phase == TouchPhase::Began) {
      if (existing != touches_.end()) touches_.erase(existing);
      std::erase(claimed_, ev.fingerId);
      touches_.push_back({ev.fingerId, ev.position, {}, TouchPhase::Began});
    } else if (existing != touches_.end()) {
      existing->deltaPosition = ev.position - existing->position;
      existing->position = ev.position;
      existing->phase = ev.phase;
    }
  }
}

int Input::touchCount() const {
  int n = 0;
  for (const auto& t : touches_)
    if (!isClaimed(t.fingerId)) ++n;
  return n;
}

// The index counts unclaimed touches only; one out of range gives a default Touch.
Touch Input::getTouch(int index) const {
  for (const auto& t : touches_) {
    if (isClaimed(t.fingerId)) continue;
    if (index-- == 0) return t;
  }
  return {};
}

void Input::claimTouch(int fingerId) {
  if (!isClaimed(fingerId)) claimed_.push_back(fingerId);
}

bool Input::isClaimed(int fingerId) const {
  return std::find(claimed_.begin(), claimed_.end(), fingerId) != claimed_.end();
}

}  // namespace eng
