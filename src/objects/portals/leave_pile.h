#pragma once
// A pile of leaves that scatters when the creature runs into it: its sprite goes, the
// flying leaves come on, and 6 s later this component removes itself (the object and its
// hidden sprite stay), so the pile reacts no more.
#include "platform/core/component.h"

namespace brindle {

class LeavePile : public eng::Component {
 public:
  static constexpr float kRemoveAfterSeconds = 6.0f;

  // An inactive object of the scene with the flying leaves.
  eng::Ref<eng::GameObject> leaveParticle;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
