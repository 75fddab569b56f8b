/*
 * Steps a sprite's opacity once a frame in a coroutine, checking the sprite again after each wait
 * because it may be gone by then.
 */
#include "objects/portals/sprite_fade.h"

#include "platform/core/engine.h"

namespace brindle {

eng::Routine fadeSprite(eng::Ref<eng::SpriteRenderer> sprite, float aValue, float aTime) {
  if (!sprite) co_return;
  const float a0 = sprite->material().color.a;
  float t = 0;
  do {
    if (!sprite) co_return;
    // Going from 1 to 0, t = 0.25 writes 0.75.
    sprite->material().color = {1, 1, 1, a0 + (aValue - a0) * t};
    co_await eng::WaitFrame{};
    t += eng::Engine::current().time().deltaTime / aTime;
  } while (t < 1);
}

}  // namespace brindle
