/*
 * Gives the object a random velocity and starts its fade each time it is enabled. The fade reads
 * the sprite's opacity once, then writes a new colour every frame through the by-kind field
 * functions, and destroys the object when it is done.
 */
#include "level/destroy_stars.h"

#include "level/by_kind.h"
#include "level/color_gradient.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody_2d.h"

namespace brindle {

void DestroyStars::OnEnable() {
  StartCoroutine(Fade(0, kFadeSeconds));
  eng::Random& random = eng::Engine::current().random();
  const float x = random.range(-2.0f, 2.0f);
  const float y = random.range(-2.0f, 2.0f);
  if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) body->setVelocity({x, y});
}

float DestroyStars::spriteOpacity() const {
  // The colour comes back as JSON; without a sprite, or with anything but four entries ending in a
  // number, the piece counts as fully opaque.
  auto color = fieldValue(componentByKind(&gameObject(), kinds::kSpriteRenderer), "color");
  if (color && color->is_array() && color->size() == 4 && (*color)[3].is_number()) return (*color)[3].get<float>();
  return 1;
}

void DestroyStars::setSpriteColor(eng::Color color) {
  setFieldValue(componentByKind(&gameObject(), kinds::kSpriteRenderer), "color", toJson(color));
}

eng::Routine DestroyStars::Fade(float targetOpacity, float duration) {
  const float startOpacity = spriteOpacity();
  float t = 0;
  while (t < 1) {
    // Red, green and blue are written as 1 each time, so a tint set in the scene is replaced on
    // the first step.
    setSpriteColor({1, 1, 1, eng::lerp(startOpacity, targetOpacity, t)});
    co_await eng::WaitFrame{};
    // t is the share of the fade that has passed: a frame of 0.05 s adds 0.05 / 2.5 = 0.02, so
    // about 50 such frames end the loop.
    t += eng::Engine::current().time().deltaTime / duration;
  }
  eng::Engine::current().destroy(&gameObject());
}

ENG_KIND(DestroyStars) {}

}  // namespace brindle
