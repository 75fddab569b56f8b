#include "objects/hazards/patrol_enemy.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"

namespace brindle {

namespace {

eng::Vec2 placeOf(const eng::Ref<eng::GameObject>& target, eng::Vec2 fallback) {
  const eng::GameObject* o = target.get();
  return o ? o->transform().position().xy() : fallback;
}

}  // namespace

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
  if (!other.gameObject().compareTag("PatrolTarget")) return;
  if (isFirstTarget) {
    targetPos = placeOf(secondTarget, targetPos);
    isFirstTarget = false;
    if (fastDownMovement) speed = speed * static_cast<float>(fastDownMultiplicator);
  } else {
    targetPos = placeOf(firstTarget, targetPos);
    isFirstTarget = true;
    if (fastDownMovement) speed = speed / static_cast<float>(fastDownMultiplicator);
  }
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
