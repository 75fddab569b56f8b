/*
 * The creature's entry starts the fades and switches the jail's box collider off in the same call,
 * so the way is free before the fade ends.
 */
#include "objects/portals/key.h"

#include "objects/portals/sprite_fade.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(Key) {
  k.field("locket", &Key::locket);
  k.field("jail", &Key::jail);
}

void Key::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  // Lock and jail are handled apart, so a level may set only one of them.
  if (locket) startCoroutine(fadeSprite(locket->getComponent<eng::SpriteRenderer>(), 0, kFadeSeconds));
  if (jail) {
    startCoroutine(fadeSprite(jail->getComponent<eng::SpriteRenderer>(), 0, kFadeSeconds));
    if (auto* bars = jail->getComponent<eng::BoxCollider2D>()) bars->setEnabled(false);
  }
  if (auto* own = gameObject().getComponent<eng::SpriteRenderer>()) own->setEnabled(false);
}

}  // namespace brindle
