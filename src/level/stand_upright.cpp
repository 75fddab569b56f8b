#include "level/stand_upright.h"

#include <algorithm>
#include <cmath>

#include "level/player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody_2d.h"

namespace brindle {

void StandUpright::Awake() {
  body_ = gameObject().getComponent<eng::Rigidbody2D>();
  controller_ = gameObject().getComponent<PlayerController>();
}

float StandUpright::nearestUpright(float degrees) { return 360.0f * std::round(degrees / 360.0f); }

void StandUpright::FixedUpdate() {
  eng::Rigidbody2D* body = body_.get();
  PlayerController* controller = controller_.get();
  // A dead creature is kinematic until its reset; one held by a sticky wall or in flight
  // is not on its feet to get up.
  if (!body || !controller || !controller->isGrounded || body->bodyType != eng::RigidbodyType2D::Dynamic ||
      !body->simulated || body->freezeRotation || body->gravityScale <= 0) {
    gettingUp_ = false;
    return;
  }
  const eng::Vec2 v = body->velocity();
  const float speed = std::hypot(v.x, v.y);
  const float angle = body->rotation();
  const float off = nearestUpright(angle) - angle;
  // Turning about its middle, a box lying on its side digs a corner into the ground, which
  // pushes it up a little: once begun, getting up goes on through that push, so the box gets
  // past its corner instead of falling back onto its side again and again.
  if (off == 0 || speed >= (gettingUp_ ? keepTurningSpeed : slowSpeed)) {
    gettingUp_ = false;
    return;
  }
  gettingUp_ = true;
  const float step = turnSpeed * static_cast<float>(eng::Time::kFixedDeltaTime);
  body->moveRotation(angle + std::clamp(off, -step, step));
}

ENG_KIND(StandUpright) {
  k.field("slowSpeed", &StandUpright::slowSpeed);
  k.field("keepTurningSpeed", &StandUpright::keepTurningSpeed);
  k.field("turnSpeed", &StandUpright::turnSpeed);
}

}  // namespace brindle
