#pragma once
// The two ends a patrol or a saw travels between, and the turn it makes on reaching one.
#include "platform/core/game_object.h"

namespace brindle {

// Where a path end is, or fallback while the end is not set.
eng::Vec2 placeOf(const eng::Ref<eng::GameObject>& end, eng::Vec2 fallback);

// Heads for the other end: targetPos becomes its place and isFirstTarget says which end
// that is now.
void turnAtPathEnd(const eng::Ref<eng::GameObject>& firstTarget, const eng::Ref<eng::GameObject>& secondTarget,
                   bool& isFirstTarget, eng::Vec2& targetPos);

}  // namespace brindle
