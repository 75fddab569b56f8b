#pragma once
// What the game tells the game service of its cloud slot's bytes (a save record), so that
// copies of the slot can be told apart on the selection screen and a copy without played
// time is ranked as the local comparison ranks records.
#include <string>

namespace brindle {

// "5 levels open, 12 leaves"; "damaged" for bytes that hold no record, "out of range" for a
// record with values the game never writes.
std::string describeSlotBytes(const std::string& bytes);

// Whether `bytes` hold a record, in range, at least as far as the one in `than` in both sums
// (levels open and leaves); any such record is ahead of bytes that hold none.
bool slotBytesAtLeastAsFar(const std::string& bytes, const std::string& than);

// Hands both to the game service.
void registerSlotContentReader();

}  // namespace brindle
