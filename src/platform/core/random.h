#pragma once
// Seedable random numbers with the game's ranges: float ranges include both ends,
// integer ranges exclude the upper end.
#include <cstdint>
#include <random>

#include "platform/core/math.h"

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : generator_(seed) {}
  void seed(std::uint64_t seed) { generator_.seed(seed); }

  float range(float minInclusive, float maxInclusive);
  int range(int minInclusive, int maxExclusive);  // min when the range is empty
  float value() { return range(0.0f, 1.0f); }
  Vec2 insideUnitCircle();

 private:
  std::mt19937_64 generator_;
};

}  // namespace eng
