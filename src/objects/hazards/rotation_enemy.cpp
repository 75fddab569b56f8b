/*
 * Looks up the rigid body once at start and turns it a little further on each physics step.
 */
#include "objects/hazards/rotation_enemy.h"

#include "platform/core/engine.h"
#include "platform/physics/rigidbody_2d.h"

namespace brindle {

void RotationEnemy::Start() { rb2D = gameObject().getComponent<eng::Rigidbody2D>(); }

void RotationEnemy::FixedUpdate() {
  eng::Rigidbody2D* body = rb2D.get();
  if (!body) return;
  // At 50 degrees a second, a step of 0.02 s adds 1 degree.
  body->moveRotation(body->rotation() + revSpeed * eng::Engine::current().time().deltaTime);
}

ENG_KIND(RotationEnemy) { k.field("revSpeed", &RotationEnemy::revSpeed); }

}  // namespace brindle
