#include "platform/input/input.h"

#include <algorithm>

namespace eng {

void Input::queueTouch(int fingerId, TouchPhase phase, Vec2 position) {
  pendingTouches_.push_back({fingerId, phase, position});
}

void Input::queueKey(Key key, bool down) { pendingKeys_.emplace_back(key, down); }

void Input::queuePointer(Vec2 position) {
  pointerMoved_ = pointerMoved_ || position != pointer_;
  pointer_ = position;
}

void Input::queueMouseButton(bool down, Vec2 position, MouseButton button) {
  pendingMouse_.push_back({button, down, position});
}

namespace {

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

void Input::beginFrame() {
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

  // Touches that ended last frame are gone now; the others stand still unless an event comes.
  std::erase_if(touches_, [this](const Touch& t) {
    bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (gone) std::erase(claimed_, t.fingerId);
    return gone;
  });
  for (auto& t : touches_) { t.phase = TouchPhase::Stationary; t.deltaPosition = {}; }

  // One event per finger this frame; consecutive moves of a finger fold into one.
  std::vector<int> served;
  for (auto it = pendingTouches_.begin(); it != pendingTouches_.end();) {
    if (std::find(served.begin(), served.end(), it->fingerId) != served.end()) { ++it; continue; }
    PendingTouch ev = *it;
    it = pendingTouches_.erase(it);
    if (ev.phase == TouchPhase::Moved) {
      while (it != pendingTouches_.end() && it->fingerId == ev.fingerId && it->phase == TouchPhase::Moved) {
        ev.position = it->position;
        it = pendingTouches_.erase(it);
      }
    }
    served.push_back(ev.fingerId);
    auto existing = std::find_if(touches_.begin(), touches_.end(),
                                 [&](const Touch& t) { return t.fingerId == ev.fingerId; });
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

Touch Input::GetTouch(int index) const {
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
