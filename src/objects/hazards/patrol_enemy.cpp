#include "objects/hazards/patrol_enemy.h"

#include "objects/hazards/path_ends.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/tags.h"

namespace brindle {

void PatrolEnemy::Start() {
  isFirstTarget = true;
  targetPos = placeOf(firstTarget, transform().position().xy());
}

void PatrolEnemy::FixedUpdate() {
  // Units a second: scaled by the physics step.
  const float step = speed * eng::Engine::current().time().deltaTime;
  transform().setPosition(eng::moveTowards(transform().position().xy(), targetPos, step));
}

void PatrolEnemy::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::PatrolTarget)) return;
  turnAtPathEnd(firstTarget, secondTarget, isFirstTarget, targetPos);
  // Faster on the leg to the second end, back to the start speed on the way home.
  if (!fastDownMovement) return;
  const auto multiplicator = static_cast<float>(fastDownMultiplicator);
  speed = isFirstTarget ? speed / multiplicator : speed * multiplicator;
}

ENG_KIND(PatrolEnemy) {
  k.field("firstTarget", &PatrolEnemy::firstTarget);
  k.field("secondTarget", &PatrolEnemy::secondTarget);
  k.field("speed", &PatrolEnemy::speed);
  k.field("isFirstTarget", &PatrolEnemy::isFirstTarget);
  k.field("fastDownMovement", &PatrolEnemy::fastDownMovement);
  k.field("fastDownMultiplicator", &PatrolEnemy::fastDownMultiplicator);
}

}  // namespace brindle
