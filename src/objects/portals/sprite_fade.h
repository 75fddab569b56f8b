#pragma once
// The fade of a sprite's material towards an opacity, used by the key (on the lock and the
// jail) and by see-through scenery (on its own sprite). Each frame the material's colour
// is set to white with the opacity a0 + (target - a0) * t, t growing by frame time /
// seconds; the opacity for t = 1 itself is never written. Fades do not stop each other:
// two on one sprite both write every frame until each ends.
#include "platform/core/routine.h"
#include "platform/render/sprite_renderer.h"

namespace brindle {

eng::Routine fadeSprite(eng::Ref<eng::SpriteRenderer> sprite, float aValue, float aTime);

}  // namespace brindle
