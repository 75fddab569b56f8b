/*
 * Switches a moving object's target between the two ends of its path.
 */
#include "objects/hazards/path_ends.h"

namespace brindle {

eng::Vec2 placeOf(const eng::Ref<eng::GameObject>& end, eng::Vec2 fallback) {
  const eng::GameObject* o = end.get();
  return o ? o->transform().position().xy() : fallback;
}

void turnAtPathEnd(const eng::Ref<eng::GameObject>& firstTarget, const eng::Ref<eng::GameObject>& secondTarget,
                   bool& isFirstTarget, eng::Vec2& targetPos) {
  // Reads the flag before flipping it; a missing end leaves targetPos as it was.
  targetPos = placeOf(isFirstTarget ? secondTarget : firstTarget, targetPos);
  isFirstTarget = !isFirstTarget;
}

}  // namespace brindle
