#pragma once
// The leaf total of a save record as the 32-bit number the game shows and compares.
// A damaged record may hold any 32-bit values, so the sum wraps around as 32-bit
// arithmetic does (defined, through unsigned numbers) instead of overflowing.
#include <cstdint>
#include <vector>

namespace brindle {

inline std::int32_t leafTotal(const std::vector<std::int32_t>& leaves, std::int32_t start = 0) {
  auto sum = static_cast<std::uint32_t>(start);
  for (const std::int32_t count : leaves) sum += static_cast<std::uint32_t>(count);
  return static_cast<std::int32_t>(sum);
}

}  // namespace brindle
