/*
 * Gives a piece a random drift when it is enabled and starts a coroutine that fades it out and
 * then destroys its object. Without a sprite the timer still runs, so the object is removed all
 * the same.
 */
#include "level/destroy_stars.h"

#include "platform/core/engine.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace brindle {

void DestroyStars::OnEnable() {
  startCoroutine(Fade(0, kFadeSeconds));
  eng::Random& random = eng::Engine::current().random();
  const float x = random.range(-2.0f, 2.0f);
  const float y = random.range(-2.0f, 2.0f);
  if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) body->setVelocity({x, y});
}

eng::Routine DestroyStars::Fade(float targetOpacity, float duration) {
  // The piece's own material instance, so pieces fade one by one.
  auto* sprite = gameObject().getComponent<eng::SpriteRenderer>();
  const float startOpacity = sprite ? sprite->material().color.a : 1;
  float t = 0;
  while (t < 1) {
    if (sprite) sprite->material().color = {1, 1, 1, eng::lerp(startOpacity, targetOpacity, t)};
    co_await eng::WaitFrame{};
    // A frame of 0.025 seconds adds 0.01 over a duration of 2.5, so the fade takes about 100 such
    // frames.
    t += eng::Engine::current().time().deltaTime / duration;
  }
  eng::Engine::current().destroy(&gameObject());
}

ENG_KIND(DestroyStars) {}

}  // namespace brindle
