#pragma once
// A body that snaps back to where it stood at scene start when the creature hits it, and
// once more a second later (after the creature's push has played out).
#include "platform/core/component.h"

namespace brindle {

class Cambino : public eng::Component {
 public:
  static constexpr float kSecondResetDelay = 1;

  eng::Vec3 startPosition;

  void Start() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  // Run by a timed call after each hit.
  void ResetCambino();
  // Takes the body out of the simulation for the rest of the scene. No code calls it; a
  // level may bind it to an animation event or a control.
  void stopCambino();
};

}  // namespace brindle
