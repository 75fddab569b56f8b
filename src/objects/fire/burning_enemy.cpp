/*
 * Switches on the enemy's flame when an object with the player tag hits it while the linked
 * creature burns; the burning flag comes from that link, not from the colliding object.
 */
#include "objects/fire/burning_enemy.h"

#include "level/player_collider.h"
#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(BurningEnemy) {
  k.field("player", &BurningEnemy::player);
  k.field("flame", &BurningEnemy::flame);
}

void BurningEnemy::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(tag::Player)) return;
  if (player && player->isOnFire && flame) flame->setActive(true);
}

}  // namespace brindle
