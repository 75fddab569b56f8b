#include "platform/core/random.h"

#include <cmath>

namespace eng {

float Random::range(float minInclusive, float maxInclusive) {
  // 2^24 + 1 equally likely steps, so both ends are reachable and the draw is exact in float.
  constexpr std::uint64_t kSteps = 1u << 24;
  std::uint64_t k = generator_() % (kSteps + 1);
  float t = static_cast<float>(k) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(generator_() % span));
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace eng
