/*
 * Describes the bytes of a cloud slot in words and ranks two such copies by their sums. Both
 * functions decode the bytes and apply the same range check first, and both are handed to the game
 * service in one registration.
 */
#include "progress/slot_content.h"

#include <cstdint>
#include <numeric>
#include <optional>

#include "platform/services/game_service.h"
#include "progress/nrbf/player_data_codec.h"
#include "progress/record_range.h"
#include "shared/levels.h"

namespace brindle {
namespace {

// The record in the bytes, as the reader hands it over, when it holds only values in range.
std::optional<PlayerData> recordIn(const std::string& bytes) {
  auto decoded = decodePlayerData(bytes);
  if (!decoded || !outOfRangeValue(*decoded).empty()) return std::nullopt;
  return std::move(decoded).value();
}

std::int64_t sumOf(const std::vector<std::int32_t>& entries) {
  return std::accumulate(entries.begin(), entries.end(), std::int64_t{0});
}

}  // namespace

std::string describeSlotBytes(const std::string& bytes) {
  auto decoded = decodePlayerData(bytes);
  if (!decoded) return "damaged";
  if (!outOfRangeValue(*decoded).empty()) return "out of range";
  std::size_t open = 0;
  // Adds 1 for each open level up to kLastLevel; entries after that are left out of the text,
  // though the comparison below sums the whole array.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kLastLevel); ++i) open += decoded->finishedLevel[i] == 1;
  return std::to_string(open) + (open == 1 ? " level open, " : " levels open, ") +
         std::to_string(sumOf(decoded->starsLevel)) + " leaves";
}

bool slotBytesAtLeastAsFar(const std::string& bytes, const std::string& than) {
  const auto record = recordIn(bytes);
  // Tested before the other side, so unreadable bytes do not win even against unreadable bytes.
  if (!record) return false;
  const auto other = recordIn(than);
  if (!other) return true;
  // Both sums must hold up: 5 levels with 12 leaves against 6 levels with 10 gives false in either
  // direction, while equal records give true in both.
  return sumOf(record->finishedLevel) >= sumOf(other->finishedLevel) &&
         sumOf(record->starsLevel) >= sumOf(other->starsLevel);
}

void registerSlotContentReader() { eng::setSlotContentReader({describeSlotBytes, slotBytesAtLeastAsFar}); }

}  // namespace brindle
