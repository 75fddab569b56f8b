/*
 * Start looks up the destination's collider once, and a tagged entry then uses it to close the
 * destination before moving the creature there.
 */
#include "objects/portals/portal.h"

#include "level/place_creature.h"
#include "level/player_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(Portal) {
  k.field("destinationPortal", &Portal::destinationPortal);
  k.field("playerController", &Portal::playerController);
}

void Portal::Start() {
  if (destinationPortal) portalCollider = destinationPortal->getComponent<eng::Collider2D>();
}

void Portal::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  // Must come before PlaceCreature, while the creature is still away from the destination.
  if (portalCollider) portalCollider->setEnabled(false);
  // The creature moved is the one playerController sits on, not the owner of `other`; without it
  // nothing moves.
  if (!playerController) return;
  eng::GameObject& creature = playerController->gameObject();
  if (destinationPortal) PlaceCreature(creature, destinationPortal->transform().position());
  if (auto* body = creature.getComponent<eng::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setRotation(0);
  }
}

}  // namespace brindle
