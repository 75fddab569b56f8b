#pragma once
// The area around a sticky wall: the creature leaving it gets its gravity back (or the
// negative gravity scale -0.5 where `negativeGravity` is set) and the wall lets go. Every
// leave area clears the flag of the one sticky wall it found at scene start.
#include "platform/core/component.h"

namespace brindle {

class StickyWall;

class StickyLeave : public eng::Component {
 public:
  static constexpr float kGravityScale = 1.0f;
  static constexpr float kNegativeGravityScale = -0.5f;

  // The one sticky wall of the scene, found at scene start.
  eng::Ref<StickyWall> stickyWall;
  bool negativeGravity = false;

  void Start() override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace brindle
