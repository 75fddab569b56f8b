#pragma once
// Gets the creature back on its feet: a box that lands on its side or a corner would
// otherwise lie there looking knocked out. Once it stands on ground slower than `slowSpeed`,
// each physics step turns it by at most `turnSpeed` towards the nearest upright angle (a
// whole number of turns), through the body's move-to-rotation, so the physics pushes it
// clear of whatever its corners meet; the turn goes on while it stays on ground and slower
// than `keepTurningSpeed`. Its flight, bounces and slides are left to the physics; its
// velocity is never touched.
#include "platform/core/component.h"

namespace eng {
class Rigidbody2D;
}

namespace brindle {

class PlayerController;

class StandUpright : public eng::Component {
 public:
  float slowSpeed = 0.3f;         // units a second, the length of the velocity
  float keepTurningSpeed = 2.0f;  // units a second
  float turnSpeed = 240;          // degrees a second

  void Awake() override;
  void FixedUpdate() override;

  // The nearest upright angle to `degrees` (a multiple of 360).
  static float nearestUpright(float degrees);

 private:
  eng::Ref<eng::Rigidbody2D> body_;
  eng::Ref<PlayerController> controller_;
  bool gettingUp_ = false;
};

}  // namespace brindle
