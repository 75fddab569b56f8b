/*
 * Remembers its position once at start and puts the body back there on contact with the creature,
 * at once and again through a timed call.
 */
#include "objects/hazards/cambino.h"

#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "shared/tags.h"

namespace brindle {

void Cambino::Start() { startPosition = transform().position(); }

void Cambino::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(tag::Player)) return;
  ResetCambino();
  // Timed calls go by name, so this text has to match the k.op entry below.
  invoke("ResetCambino", kSecondResetDelay);
}

void Cambino::ResetCambino() {
  if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) {
    // Both speeds are cleared so the body does not carry its old motion on from the start
    // position.
    body->setAngularVelocity(0);
    body->setVelocity({0, 0});
  }
  transform().setPosition(startPosition);
}

void Cambino::stopCambino() {
  if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) body->simulated = false;
}

ENG_KIND(Cambino) {
  k.op("ResetCambino", &Cambino::ResetCambino);
  k.op("stopCambino", &Cambino::stopCambino);
}

}  // namespace brindle
