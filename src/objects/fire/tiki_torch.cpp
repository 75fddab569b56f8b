/*
 * Sets the creature's burning flag and shows its flame when it enters the trigger;
 * BurningMaterial, BurningEnemy and TNTFactory test that flag before they react.
 */
#include "objects/fire/tiki_torch.h"

#include "level/player_collider.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(TikiTorch) {
  k.field("playerFire", &TikiTorch::playerFire);
  k.field("player", &TikiTorch::player);
}

void TikiTorch::Start() { player = eng::Engine::current().findObjectOfType<PlayerCollider>(); }

void TikiTorch::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  if (playerFire) playerFire->setActive(true);
  if (player) player->isOnFire = true;
}

}  // namespace brindle
