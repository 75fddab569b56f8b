/*
 * Each physics step turns the rigid body and moves the object towards targetPos. Entering a
 * path-end trigger picks the other end as target and reverses the spin; reaching targetPos alone
 * changes nothing, so the ends need tagged triggers.
 */
#include "objects/hazards/sawmill.h"

#include "objects/hazards/path_ends.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "shared/tags.h"

namespace brindle {

void Sawmill::Start() {
  isFirstTarget = true;
  // With no first end set, the target is the saw's own place, so it spins on the spot until a
  // turn.
  targetPos = placeOf(firstTarget, transform().position().xy());
  rb2D = gameObject().getComponent<eng::Rigidbody2D>();
}

void Sawmill::FixedUpdate() {
  // Per step on purpose: neither value is scaled by the step length.
  if (eng::Rigidbody2D* body = rb2D.get()) body->moveRotation(body->rotation() + revSpeed);
  transform().setPosition(eng::moveTowards(transform().position().xy(), targetPos, speed));
}

void Sawmill::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::PatrolTarget)) return;
  turnAtPathEnd(firstTarget, secondTarget, isFirstTarget, targetPos);
  revSpeed = -revSpeed;
}

ENG_KIND(Sawmill) {
  k.field("revSpeed", &Sawmill::revSpeed);
  k.field("firstTarget", &Sawmill::firstTarget);
  k.field("secondTarget", &Sawmill::secondTarget);
  k.field("speed", &Sawmill::speed);
  k.field("isFirstTarget", &Sawmill::isFirstTarget);
}

}  // namespace brindle
