#pragma once
// The one size controller of a level: it owns the size state and scales the creature (the
// first object with a PlayerController at scene start) smoothly over 2 s. The flags change
// at the call, not at the end of the scaling. A shrink also switches off the colliders the
// level chose; a grow does not switch them back on.
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Collider2D;
}

namespace brindle {

class ChangePlayerSize : public eng::Component {
 public:
  static constexpr float kScaleSeconds = 2;

  bool isPlayerShrink = false;
  bool isPlayerGrownUp = false;
  eng::Ref<eng::GameObject> playerTransform;
  float growScale = 1.7f;
  float shrinkScale = 0.7f;
  std::vector<eng::Ref<eng::Collider2D>> toDecativeteColliders;

  void Start() override;
  void ShrinkPlayer();
  void GrowPlayer();
  // One step a frame, the first at once. A routine already running is not stopped: both
  // write the scale until each has ended, and the later one has the last word.
  eng::Routine ScaleOverTime(float time, eng::Vec2 destinationScale);
};

}  // namespace brindle
