#pragma once
// The save record: which levels are open and the best leaf count of each level.
// Entry i belongs to level i + 1.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brindle {

inline constexpr std::size_t kPlayerDataEntries = 101;

struct PlayerData {
  std::vector<std::int32_t> finishedLevel;  // 1 when the level may be played
  std::vector<std::int32_t> starsLevel;     // best leaf count, 0 to 3

  bool operator==(const PlayerData&) const = default;
};

// Level 1 open, no leaves.
inline PlayerData freshPlayerData() {
  PlayerData data{std::vector<std::int32_t>(kPlayerDataEntries, 0), std::vector<std::int32_t>(kPlayerDataEntries, 0)};
  data.finishedLevel[0] = 1;
  return data;
}

}  // namespace brindle
