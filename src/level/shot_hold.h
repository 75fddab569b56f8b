#pragma once
// Who holds the shot on a computer: the W key or the left mouse button, whichever went down
// first (the other is ignored until the hold ends). A right-click while either is held
// cancels the hold; the held key or button then releases nothing. A left press that a
// widget claimed never starts a hold. Read once a frame, after the frame's input applied.
#include "platform/input/input.h"

namespace brindle {

enum class HoldSource { None, Key, Mouse };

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

 private:
  HoldSource source_ = HoldSource::None;
};

}  // namespace brindle
