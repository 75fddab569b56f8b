#pragma once
// A lever that works once per level: the first body of any kind entering its area pulls
// it. Set to "Laser" it plays its "Lever" state and lets the laser's beam narrow to
// nothing in 1 s, then removes the laser; "BlockToMove" and "Enemy" only write their log
// line. Any other setting writes an error line; the lever is used up all the same.
#include <string>

#include "platform/core/component.h"

namespace eng {
class Animator;
}

namespace brindle {

class LaserButton : public eng::Component {
 public:
  static constexpr float kNarrowingSeconds = 1;

  eng::Ref<eng::GameObject> door;
  std::string objectToDisapear;
  bool isObstacleActive = false;
  eng::Ref<eng::Animator> animator;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  void DisapearObject(std::string _objectToDisapear);
  // Narrows door's line from its start width to 0 in aTime seconds, one step a frame,
  // then destroys door. Its collider stays in place while it narrows.
  eng::Routine DestroyLaser(float aTime);
};

}  // namespace brindle
