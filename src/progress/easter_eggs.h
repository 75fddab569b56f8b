#pragma once
// A hidden object in a level: the creature touching it earns the easter-egg achievement,
// once per visit, since the egg goes with the touch.
#include "platform/core/component.h"

namespace brindle {

class EasterEggs : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
