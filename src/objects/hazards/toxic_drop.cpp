/*
 * A solid contact with the creature clears its burning flag and hides the flame before the drop
 * goes; a trigger entry only removes the drop.
 */
#include "objects/hazards/toxic_drop.h"

#include "level/player_collider.h"
#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "shared/tags.h"

namespace brindle {

void toxicDrop::OnCollisionEnter2D(const eng::Collision2D& collision) {
  eng::Engine& engine = eng::Engine::current();
  eng::GameObject* other = collision.gameObject;
  if (other && other->compareTag(tag::Player)) {
    eng::GameObject* flame = engine.findWithTag(tag::PlayerFire);
    if (auto* body = other->getComponent<PlayerCollider>()) body->isOnFire = false;
    if (flame) flame->setActive(false);
  }
  // Outside the tag check, so hitting the ground or a wall removes the drop too.
  engine.destroy(&gameObject());
}

void toxicDrop::OnTriggerEnter2D(eng::Collider2D&) { eng::Engine::current().destroy(&gameObject()); }

ENG_KIND(toxicDrop) {}

}  // namespace brindle
