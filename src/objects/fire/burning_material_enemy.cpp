/*
 * Sets the material alight when an object with the second player tag touches it while the linked
 * flame is on, then hands over to the shared burning code through burnable::ignite.
 */
#include "objects/fire/burning_material_enemy.h"

#include "objects/fire/burnable.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(BurningMaterialEnemy) {
  k.field("fade", &BurningMaterialEnemy::fade);
  k.field("obstacleColider", &BurningMaterialEnemy::obstacleColider);
  k.field("colliderInstantKill", &BurningMaterialEnemy::colliderInstantKill);
  k.field("flameParticel", &BurningMaterialEnemy::flameParticel);
  k.field("flameTemplate", &BurningMaterialEnemy::flameTemplate);
  k.field("flameObject", &BurningMaterialEnemy::flameObject);
}

void BurningMaterialEnemy::Start() {
  isBurning = false;
  material = gameObject().getComponent<eng::SpriteRenderer>();
}

void BurningMaterialEnemy::OnCollisionEnter2D(const eng::Collision2D& collision) {
  eng::log(burnable::kHitLine);
  if (!collision.gameObject || !collision.gameObject->compareTag(tag::PlayerTwo)) return;
  // activeInHierarchy also counts the flame as off when one of its parents is inactive. An unset
  // flameObject means the material never lights.
  if (!flameObject || !flameObject->activeInHierarchy() || isBurning) return;
  burnable::ignite(*this, collision);
}

// ignite is a template that calls both overloads by name, so they must stay here although the
// class shares no base with BurningMaterial.
eng::Routine BurningMaterialEnemy::ScaleOverTime(float) { return burnable::dissolve(*this); }

eng::Routine BurningMaterialEnemy::ScaleOverTime(float time, eng::Vec2 destinationScale) {
  return burnable::shrinkFlame(flame, time, destinationScale);
}

}  // namespace brindle
