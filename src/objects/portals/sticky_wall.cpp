/*
 * A tagged collision sets isSticky and stops the body; from then on Update marks the creature
 * grounded each frame until the flag is cleared.
 */
#include "objects/portals/sticky_wall.h"

#include "level/player_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(StickyWall) { k.field("isSticky", &StickyWall::isSticky); }

void StickyWall::Start() { playerController = eng::Engine::current().findObjectOfType<PlayerController>(); }

void StickyWall::Update() {
  if (isSticky && playerController) playerController->isGrounded = true;
}

void StickyWall::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(tag::Player)) return;
  isSticky = true;
  if (auto* body = collision.gameObject->getComponent<eng::Rigidbody2D>()) {
    body->setVelocity({0, 0});
    // This class does not put the gravity back, so whoever clears isSticky has to set the scale
    // too.
    body->gravityScale = 0;
    body->setAngularVelocity(0);
  }
}

}  // namespace brindle
