#pragma once
// Whether a save record holds only values the game itself writes, so that comparing it by
// its sums means something: every level flag 0 or 1, every leaf count 0 to 3, and each
// array's sum within a 32-bit signed integer. Arrays are taken as the save file's reader
// takes them: kPlayerDataEntries entries, cut or padded with zeros.
#include <string>

#include "progress/nrbf/player_data.h"

namespace brindle {

// The record as the reader would hand it over: both arrays of kPlayerDataEntries entries,
// level 1 open.
PlayerData normalisedPlayerData(PlayerData data);

// Empty when every value is in range; otherwise the first value that is not, for the log.
std::string outOfRangeValue(const PlayerData& normalised);

}  // namespace brindle
