/*
 * On the creature's entry it swaps the pile's sprite for the leaf effect and schedules its own
 * removal.
 */
#include "objects/portals/leave_pile.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(LeavePile) { k.field("leaveParticle", &LeavePile::leaveParticle); }

void LeavePile::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
  if (leaveParticle) leaveParticle->setActive(true);
  // Passes the component, not its object; until the delay ends, another entry runs the same steps
  // again.
  eng::Engine::current().destroy(this, kRemoveAfterSeconds);
}

}  // namespace brindle
