#pragma once
// The save file: one PlayerData record in the binary object format.
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "progress/nrbf/player_data.h"

namespace brindle {

// Byte for byte what the format's standard writer makes of the record.
std::string encodePlayerData(const PlayerData& data);

// Takes any well-formed stream whose root is a "PlayerData" class, finding the two arrays
// by member name. Both come back with exactly kPlayerDataEntries entries (cut, or padded
// with zeros; a null array reads as zeros), and finishedLevel[0] is 1, since level 1 is
// always open.
eng::Result<PlayerData> decodePlayerData(std::string_view bytes);

}  // namespace brindle
