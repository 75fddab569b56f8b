#pragma once
// A drop that puts out a burning creature and never survives its first contact: it is gone
// at its first solid contact with anything and at its first entry into any trigger area.
#include "platform/core/component.h"

namespace brindle {

class toxicDrop : public eng::Component {
 public:
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
