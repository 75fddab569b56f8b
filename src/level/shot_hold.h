#pragma once
// Who holds the shot on a computer: the W key (or the extra shoot key the player chose), the
// left mouse button, or a pad's south button or right trigger pushed past half, whichever
// went down first (the others are ignored until the hold ends). A right-click while any is
// held cancels the hold; the held key or button then releases nothing. A left press or pad
// press that a widget claimed never starts a hold. Read once a frame, after the frame's
// input applied.
#include "platform/input/input.h"

namespace brindle {

enum class HoldSource { None, Key, Mouse, Pad };

struct HoldChange {
  bool began = false;
  bool released = false;
  bool canceled = false;
  // The source of the hold that began, ended or was cancelled this frame.
  HoldSource source = HoldSource::None;
};

class ShotHold {
 public:
  HoldChange update(const eng::Input& input);
  HoldSource source() const { return source_; }
  // Forgets the hold (a reset of the control): its release will do nothing.
  void reset() { source_ = HoldSource::None; }
  // A second key that holds the shot as W does; Key::Count for none.
  void setExtraKey(eng::Key key) { extraKey_ = key; }

 private:
  bool keyDown(const eng::Input& input) const;
  bool keyHeld(const eng::Input& input) const;
  bool keyUp(const eng::Input& input) const;

  HoldSource source_ = HoldSource::None;
  eng::Key extraKey_ = eng::Key::Count;
};

}  // namespace brindle
