/*
 * Destroys its own object on a solid contact with the creature or an enemy; contact with anything
 * tagged otherwise leaves it in place.
 */
#include "objects/hazards/spike_ball.h"

#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "shared/tags.h"

namespace brindle {

void SpikeBall::OnCollisionEnter2D(const eng::Collision2D& collision) {
  const eng::GameObject* other = collision.gameObject;
  if (!other || !(other->compareTag(tag::Enemy) || other->compareTag(tag::Player))) return;
  eng::log("Spike Hit");
  eng::Engine::current().destroy(&gameObject());
}

ENG_KIND(SpikeBall) {}

}  // namespace brindle
