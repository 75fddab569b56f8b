/*
 * Entry and exit each start a new fade on the object's own sprite. The component keeps no state;
 * the target passed along, 0 or 1, sets the direction.
 */
#include "objects/portals/fade_away.h"

#include "objects/portals/sprite_fade.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(FadeAway) {}

void FadeAway::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  startCoroutine(fadeSprite(gameObject().getComponent<eng::SpriteRenderer>(), 0, kFadeSeconds));
}

void FadeAway::OnTriggerExit2D(eng::Collider2D&) {
  startCoroutine(fadeSprite(gameObject().getComponent<eng::SpriteRenderer>(), 1, kFadeSeconds));
}

}  // namespace brindle
