/*
 * Two trigger callbacks switch the effect object directly. No count of enemies inside is kept, so
 * the latest entry or exit decides whether the effect shows; an unset effect is skipped.
 */
#include "objects/hazards/stamp_particel.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/tags.h"

namespace brindle {

void StampParticel::OnTriggerEnter2D(eng::Collider2D& other) {
  if (other.gameObject().compareTag(tag::Enemy))
    if (eng::GameObject* dust = particel.get()) dust->setActive(true);
}

void StampParticel::OnTriggerExit2D(eng::Collider2D& other) {
  if (other.gameObject().compareTag(tag::Enemy))
    if (eng::GameObject* dust = particel.get()) dust->setActive(false);
}

ENG_KIND(StampParticel) { k.field("particel", &StampParticel::particel); }

}  // namespace brindle
