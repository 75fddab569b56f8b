/*
 * Sets the material alight when the burning creature touches it: the collision handler checks the
 * conditions, and burnable::ignite then starts both ScaleOverTime routines, which forward to the
 * shared dissolve and flame shrinking.
 */
#include "objects/fire/burning_material.h"

#include "level/player_collider.h"
#include "objects/fire/burnable.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(BurningMaterial) {
  k.field("fade", &BurningMaterial::fade);
  k.field("obstacleColider", &BurningMaterial::obstacleColider);
  k.field("colliderInstantKill", &BurningMaterial::colliderInstantKill);
  k.field("flameParticel", &BurningMaterial::flameParticel);
  k.field("flameTemplate", &BurningMaterial::flameTemplate);
  k.field("player", &BurningMaterial::player);
}

void BurningMaterial::Start() {
  player = eng::Engine::current().findObjectOfType<PlayerCollider>();
  isBurning = false;
  material = gameObject().getComponent<eng::SpriteRenderer>();
}

void BurningMaterial::OnCollisionEnter2D(const eng::Collision2D& collision) {
  eng::log(burnable::kHitLine);
  if (!collision.gameObject || !collision.gameObject->compareTag(tag::Player)) return;
  // ignite sets isBurning, so a second touch cannot start a second dissolve, which would lower
  // fade twice per frame.
  if (!player || !player->isOnFire || isBurning) return;
  burnable::ignite(*this, collision);
}

// ignite picks this overload by passing the time alone.
eng::Routine BurningMaterial::ScaleOverTime(float) { return burnable::dissolve(*this); }

eng::Routine BurningMaterial::ScaleOverTime(float time, eng::Vec2 destinationScale) {
  return burnable::shrinkFlame(flame, time, destinationScale);
}

}  // namespace brindle
