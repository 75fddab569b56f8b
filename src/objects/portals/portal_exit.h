#pragma once
// The area around an exit portal: anything leaving it switches that portal's collider back
// on, so the exit works as an entrance again once the creature has moved out of it.
#include "platform/core/component.h"

namespace eng {
class Collider2D;
}

namespace brindle {

class PortalExit : public eng::Component {
 public:
  eng::Ref<eng::Collider2D> portalCollider;

  void OnTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace brindle
