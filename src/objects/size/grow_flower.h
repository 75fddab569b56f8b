#pragma once
// A flower that starts its grow animation when the creature passes: the animator on its
// object stays disabled until then. Later passes change nothing.
#include "platform/core/component.h"

namespace brindle {

class GrowFlower : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
