#pragma once
// The match statistics record: the names of the four players and the rounds each player
// slot has won. Either list may be missing (null) in a file, and so may each name; an
// empty name and a missing one are different values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brindle {

inline constexpr std::size_t kMatchPlayerSlots = 4;

struct MultiplayerMatchData {
  std::optional<std::vector<std::optional<std::string>>> playerNames;
  std::optional<std::vector<std::int32_t>> matchesWins;
  std::int32_t numberOfMatches = 0;
  std::int32_t activeMatchNumber = 0;

  bool operator==(const MultiplayerMatchData&) const = default;
};

}  // namespace brindle
