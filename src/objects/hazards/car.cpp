/*
 * Moves its object by writing the position directly each physics step, and destroys it on touching
 * the tagged obstacle.
 */
#include "objects/hazards/car.h"

#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "shared/tags.h"

namespace brindle {

void Car::FixedUpdate() {
  const eng::Vec3 at = transform().position();
  // At speed 5, a step of 0.02 s adds 0.1 units; z is set to 0 each time.
  transform().setPosition({at.x + speed * eng::Engine::current().time().deltaTime, at.y, 0});
}

void Car::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->compareTag(tag::CarCol))
    eng::Engine::current().destroy(&gameObject());
}

ENG_KIND(Car) { k.field("speed", &Car::speed); }

}  // namespace brindle
