#pragma once
// Dust under a stamping enemy: shown while an "Enemy" is inside the area. Each entry
// switches the effect on and each exit switches it off.
#include "platform/core/component.h"

namespace brindle {

class StampParticel : public eng::Component {
 public:
  eng::Ref<eng::GameObject> particel;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace brindle
