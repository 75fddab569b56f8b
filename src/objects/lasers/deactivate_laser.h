#pragma once
// Switches a laser on and off on a fixed timetable: first after startTime seconds, then
// every deactivateTime seconds. isLaserActive must match the laser's state in the scene.
#include "platform/core/component.h"

namespace brindle {

class DeactivateLaser : public eng::Component {
 public:
  eng::Ref<eng::GameObject> laser;
  float deactivateTime = 3;
  float startTime = 0;
  bool isLaserActive = false;

  void Start() override;
  // Run by the component's own repeating timed call.
  void ChangeActiveStatusLaser();
};

}  // namespace brindle
