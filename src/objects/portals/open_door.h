#pragma once
// A door that opens when the creature waits in front of it for a second: every entry
// starts its own 1 s wait, which plays the door's "Open" state if the creature is still
// inside then. Leaving cancels nothing; it only clears the flag the wait looks at.
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace brindle {

class OpenDoor : public eng::Component {
 public:
  static constexpr float kWaitSeconds = 1.0f;

  bool inCollider = false;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  eng::Routine OpenAfterWait();
};

}  // namespace brindle
