#pragma once
// The match statistics file: one MultiplayerMatchData record in the binary object format.
#include <string>
#include <string_view>

#include "progress/nrbf/match_data.h"
#include "progress/nrbf/read_result.h"

namespace brindle {

// Byte for byte what the format's standard writer makes of the record when every name is
// its own string object. Names that are not valid UTF-8 have the bad bytes replaced by
// U+FFFD, so the file always reads back.
std::string encodeMultiplayerMatchData(const MultiplayerMatchData& data);

// Takes any well-formed stream whose root is a "MultiplayerMatchData" class, finding the
// four members by name; keeps the lists as they are, whatever their length.
ReadResult<MultiplayerMatchData> decodeMultiplayerMatchData(std::string_view bytes);

// Whether the statistics may adopt the record: both lists present with four entries each.
bool isUsableMatchData(const MultiplayerMatchData& data);

}  // namespace brindle
