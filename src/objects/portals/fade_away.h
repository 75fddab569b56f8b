#pragma once
// Scenery the creature can see through: its sprite fades out while the creature is inside
// and fades back in when anything leaves the area. Fades run together and do not stop
// each other (see sprite_fade.h).
#include "platform/core/component.h"

namespace brindle {

class FadeAway : public eng::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace brindle
