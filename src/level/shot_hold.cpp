#include "level/shot_hold.h"

namespace brindle {

namespace {

using eng::Key;
using eng::MouseButton;
using eng::PadButton;

bool padDown(const eng::Input& input) {
  return (input.getPadButtonDown(PadButton::South) && !input.isPadButtonClaimed(PadButton::South)) ||
         input.getPadButtonDown(PadButton::RightTrigger);
}

bool padHeld(const eng::Input& input) {
  return input.getPadButton(PadButton::South) || input.getPadButton(PadButton::RightTrigger);
}

bool padUp(const eng::Input& input) {
  return !padHeld(input) && (input.getPadButtonUp(PadButton::South) || input.getPadButtonUp(PadButton::RightTrigger));
}

}  // namespace

bool ShotHold::keyDown(const eng::Input& input) const {
  return input.getKeyDown(Key::W) || (extraKey_ != Key::Count && input.getKeyDown(extraKey_));
}

bool ShotHold::keyHeld(const eng::Input& input) const {
  return input.getKey(Key::W) || (extraKey_ != Key::Count && input.getKey(extraKey_));
}

// The hold ends when one of W and the extra key is let go while the other is not held.
bool ShotHold::keyUp(const eng::Input& input) const {
  if (extraKey_ == Key::Count) return input.getKeyUp(Key::W);
  return (input.getKeyUp(Key::W) && !input.getKey(extraKey_)) || (input.getKeyUp(extraKey_) && !input.getKey(Key::W));
}

HoldChange ShotHold::update(const eng::Input& input) {
  HoldChange change;
  // A release that went unseen (the control was disabled meanwhile) ends the hold quietly.
  if (source_ == HoldSource::Key && !keyHeld(input) && !keyUp(input)) source_ = HoldSource::None;
  if (source_ == HoldSource::Mouse && !input.getMouseButton() && !input.getMouseButtonUp()) source_ = HoldSource::None;
  if (source_ == HoldSource::Pad && !padHeld(input) && !padUp(input)) source_ = HoldSource::None;

  // W going down again restarts its own hold, as the key always has.
  if (keyDown(input) && (source_ == HoldSource::None || source_ == HoldSource::Key)) {
    source_ = HoldSource::Key;
    change.began = true;
  } else if (input.getMouseButtonDown() && !input.isMouseButtonClaimed() && source_ == HoldSource::None) {
    source_ = HoldSource::Mouse;
    change.began = true;
  } else if (padDown(input) && source_ == HoldSource::None) {
    source_ = HoldSource::Pad;
    change.began = true;
  }
  change.source = source_;
  if (source_ == HoldSource::None) return change;

  if (input.getMouseButtonDown(MouseButton::Right)) {
    change.canceled = true;
    source_ = HoldSource::None;
    return change;
  }
  const bool up = source_ == HoldSource::Key     ? keyUp(input)
                  : source_ == HoldSource::Mouse ? input.getMouseButtonUp()
                                                 : padUp(input);
  if (up) {
    change.released = true;
    source_ = HoldSource::None;
  }
  return change;
}

}  // namespace brindle
