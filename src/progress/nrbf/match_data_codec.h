#pragma once
// The match statistics file: one MultiplayerMatchData record in the binary object format.
#include <string>
#include <string_view>

#include "platform/core/result.h"
#include "progress/nrbf/match_data.h"

namespace brindle {

// Byte for byte what the format's standard writer makes of the record when every name is
// its own string object. Names that are not valid UTF-8 have the bad bytes replaced by
// U+FFFD, so the file always reads back.
std::string encodeMultiplayerMatchData(const MultiplayerMatchData& data);

// Takes any well-formed stream whose root is a "MultiplayerMatchData" class, finding the
// four members by name; keeps the lists as they are, whatever their length, except that
// a name list of more than 4096 entries is refused.
eng::Result<MultiplayerMatchData> decodeMultiplayerMatchData(std::string_view bytes);

// Whether the statistics may adopt the record: both lists present with four entries each.
bool isUsableMatchData(const MultiplayerMatchData& data);
// Why isUsableMatchData refuses the record, e.g. "playerNames is null and matchesWins has
// 4 entries; 4 of each are needed".
std::string describeUnusableMatchData(const MultiplayerMatchData& data);

}  // namespace brindle
