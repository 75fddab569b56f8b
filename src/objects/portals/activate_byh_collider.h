#pragma once
// Switches an object on when the creature enters the area.
#include "platform/core/component.h"

namespace brindle {

class ActivateByhCollider : public eng::Component {
 public:
  eng::Ref<eng::GameObject> toActivateObject;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
