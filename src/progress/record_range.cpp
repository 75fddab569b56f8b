/*
 * Brings a record to its fixed shape and names the first value out of range, checking the level
 * flags before the leaf counts.
 */
#include "progress/record_range.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "shared/levels.h"

namespace brindle {
namespace {

std::string firstOutside(const std::vector<std::int32_t>& entries, const char* name, std::int32_t highest) {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A 7 at index 4 of starsLevel is reported as "starsLevel[4] is 7".
    if (entries[i] < 0 || entries[i] > highest)
      return std::string(name) + "[" + std::to_string(i) + "] is " + std::to_string(entries[i]);
    sum += entries[i];
  }
  // The sum is kept in 64 bits, so a total above 2147483647 is seen here instead of wrapping.
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::string(name) + " sums to " + std::to_string(sum);
  return {};
}

}  // namespace

PlayerData normalisedPlayerData(PlayerData data) {
  data.finishedLevel.resize(kPlayerDataEntries, 0);
  data.starsLevel.resize(kPlayerDataEntries, 0);
  // Has to follow the resize, which gives even an empty array an entry 0.
  data.finishedLevel[0] = 1;
  return data;
}

std::string outOfRangeValue(const PlayerData& normalised) {
  if (std::string problem = firstOutside(normalised.finishedLevel, "finishedLevel", 1); !problem.empty())
    return problem;
  return firstOutside(normalised.starsLevel, "starsLevel", kMostLeavesPerLevel);
}

}  // namespace brindle
