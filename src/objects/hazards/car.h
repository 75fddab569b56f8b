#pragma once
// A car that drives along the world x axis at `speed` units a second (negative: to the
// left) until it meets an object tagged "CarCol"; nothing else stops it.
#include "platform/core/component.h"

namespace brindle {

class Car : public eng::Component {
 public:
  float speed = 0;

  void FixedUpdate() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace brindle
