/*
 * Collects input events between frames and turns them into the state the game reads during one
 * frame. Most queue methods append to pending lists, and beginFrame applies those after clearing
 * the flags that last a single frame. A finger gets at most one event per frame, and its later
 * ones stay queued. Claimed fingers remain in touches_, but touchCount and GetTouch skip them.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace eng {

void Input::queueTouch(int fingerId, TouchPhase phase, Vec2 position) {
  pendingTouches_.push_back({fingerId, phase, position});
}

void Input::queueKey(Key key, bool down) { pendingKeys_.emplace_back(key, down); }

// Takes effect at once instead of waiting for beginFrame, which may still move pointer_ to the
// position of a queued mouse button.
void Input::queuePointer(Vec2 position) { pointer_ = position; }

void Input::queueMouseButton(bool down, Vec2 position) {
  pendingMouse_.emplace_back(down, position);
}

void Input::beginFrame() {
  for (auto& k : keys_) k.down = k.up = false;
  for (auto [key, down] : pendingKeys_) {
    KeyState& s = keys_[index(key)];
    if (down) {
      // A press of a key already held raises no new down flag. Down then up in one frame leaves
      // both flags set and held false.
      if (!s.held) s.down = true;
      s.held = true;
    } else if (s.held || s.down) {
      s.up = true;
      s.held = false;
    }
  }
  pendingKeys_.clear();
  typedText_.swap(pendingText_);
  pendingText_.clear();

  mouse_.down = mouse_.up = false;
  for (auto [down, position] : pendingMouse_) {
    pointer_ = position;
    if (down) { if (!mouse_.held) mouse_.down = true; mouse_.held = true; }
    else if (mouse_.held || mouse_.down) { mouse_.up = true; mouse_.held = false; }
  }
  pendingMouse_.clear();

  // Touches that ended last frame are gone now; the others stand still unless an event comes.
  std::erase_if(touches_, [this](const Touch& t) {
    bool gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // The claim goes with the touch, so a later touch with the same finger number starts
    // unclaimed.
    if (gone) std::erase(claimed_, t.fingerId);
    return gone;
  });
  for (auto& t : touches_) { t.phase = TouchPhase::Stationary; t.deltaPosition = {}; }

  // One event per finger this frame; consecutive moves of a finger fold into one.
  std::vector<int> served;
  for (auto it = pendingTouches_.begin(); it != pendingTouches_.end();) {
    // A served finger's later events wait in order: Began and Ended queued together give Began now
    // and Ended at the next beginFrame.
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
      // The delta needs the old position, so it is taken before the overwrite.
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

// The index counts unclaimed touches only: with fingers 0 and 1 down and 0 claimed, index 0 gives
// finger 1. An index out of range gives a default Touch whose phase is Began, so callers must stay
// below touchCount().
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
