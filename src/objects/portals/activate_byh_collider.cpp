/*
 * Activates the referenced object on the creature's entry; nothing here switches it off again, and
 * an unset reference is ignored.
 */
#include "objects/portals/activate_byh_collider.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(ActivateByhCollider) { k.field("toActivateObject", &ActivateByhCollider::toActivateObject); }

void ActivateByhCollider::OnTriggerEnter2D(eng::Collider2D& other) {
  if (other.gameObject().compareTag(tag::Player) && toActivateObject) toActivateObject->setActive(true);
}

}  // namespace brindle
