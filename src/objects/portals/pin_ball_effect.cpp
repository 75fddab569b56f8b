/*
 * Start looks up the sprite and hides it; the first trigger entry shows it, after which isActive
 * turns every further entry away until Start runs again.
 */
#include "objects/portals/pin_ball_effect.h"

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

namespace brindle {

ENG_KIND(PinBallEffect) {}

void PinBallEffect::Start() {
  isActive = false;
  spriteRenderer = gameObject().getComponentInParent<eng::SpriteRenderer>(true);
  if (spriteRenderer) spriteRenderer->setEnabled(false);
}

void PinBallEffect::OnTriggerEnter2D(eng::Collider2D&) {
  if (isActive || !spriteRenderer) return;
  isActive = true;
  spriteRenderer->setEnabled(true);
}

}  // namespace brindle
