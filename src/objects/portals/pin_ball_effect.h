#pragma once
// A pinball-style light: hidden at scene start, switched on for good by the first collider
// of any kind entering its area. The sprite is the object's own or its nearest ancestor's;
// with none there is nothing to show and the component does nothing.
#include "platform/core/component.h"

namespace eng {
class SpriteRenderer;
}

namespace brindle {

class PinBallEffect : public eng::Component {
 public:
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  bool isActive = false;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
