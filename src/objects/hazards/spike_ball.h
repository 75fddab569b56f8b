#pragma once
// A spike ball that is gone at its first hit of the creature or of anything lethal. The
// killing itself is the creature's rule: a ball tagged "Enemy" kills it in the same contact.
#include "platform/core/component.h"

namespace brindle {

class SpikeBall : public eng::Component {
 public:
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace brindle
