/*
 * Works out the angle a flame is placed at and shrinks it frame by frame.
 */
#include "objects/fire/burnable.h"

#include <cmath>

namespace brindle::burnable {

// A normal of (1, 0) gives atan2(-1, 0), which is -90 degrees; a near-zero normal has no direction
// and gives 0.
float rotationFromUpTo(eng::Vec2 normal) {
  if (normal.length() < 1e-6f) return 0;
  // Turning (0, 1) by a degrees gives (-sin a, cos a).
  return std::atan2(-normal.x, normal.y) * eng::kRadToDeg;
}

eng::Routine shrinkFlame(const eng::Ref<eng::GameObject>& flame, float time, eng::Vec2 destinationScale) {
  eng::Engine& engine = eng::Engine::current();
  const eng::Vec2 start{1, 1};
  float elapsed = 0;
  while (elapsed <= time) {
    // With time 4 and destination (0, 0), the scale is 0.75 after one second.
    eng::Vec2 scale = start + (destinationScale - start) * eng::clamp01(elapsed / time);
    if (flame) flame->transform().setLocalScale({scale.x, scale.y, 0});
    elapsed += engine.time().deltaTime;
    co_await eng::WaitFrame{};
  }
}

}  // namespace brindle::burnable
