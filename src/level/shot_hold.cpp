#include "level/shot_hold.h"

namespace brindle {

HoldChange ShotHold::update(const eng::Input& input) {
  using eng::Key;
  using eng::MouseButton;
  HoldChange change;
  // A release that went unseen (the control was disabled meanwhile) ends the hold quietly.
  if (source_ == HoldSource::Key && !input.GetKey(Key::W) && !input.GetKeyUp(Key::W)) source_ = HoldSource::None;
  if (source_ == HoldSource::Mouse && !input.GetMouseButton() && !input.GetMouseButtonUp()) source_ = HoldSource::None;

  // W going down again restarts its own hold, as the key always has.
  if (input.GetKeyDown(Key::W) && source_ != HoldSource::Mouse) {
    source_ = HoldSource::Key;
    change.began = true;
  } else if (input.GetMouseButtonDown() && !input.isMouseButtonClaimed() && source_ == HoldSource::None) {
    source_ = HoldSource::Mouse;
    change.began = true;
  }
  change.source = source_;
  if (source_ == HoldSource::None) return change;

  if (input.GetMouseButtonDown(MouseButton::Right)) {
    change.canceled = true;
    source_ = HoldSource::None;
    return change;
  }
  const bool up = source_ == HoldSource::Key ? input.GetKeyUp(Key::W) : input.GetMouseButtonUp();
  if (up) {
    change.released = true;
    source_ = HoldSource::None;
  }
  return change;
}

}  // namespace brindle
