// Feeds arbitrary bytes to the record readers. Beyond never crashing, any record that
// reads must come back unchanged after a write and a second read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/nrbf/match_data_codec.h"
#include "progress/nrbf/nrbf_reader.h"
#include "progress/nrbf/player_data_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const auto graph = brindle::nrbf::readObjectGraph(bytes);
  if (!graph && graph.message().empty()) std::abort();  // a refusal always says why

  if (const auto player = brindle::decodePlayerData(bytes)) {
    if (player->finishedLevel.size() != brindle::kPlayerDataEntries || player->finishedLevel[0] != 1 ||
        player->starsLevel.size() != brindle::kPlayerDataEntries) {
      std::abort();
    }
    const auto again = brindle::decodePlayerData(brindle::encodePlayerData(*player));
    if (!again || *again != *player) std::abort();
  }
  if (const auto match = brindle::decodeMultiplayerMatchData(bytes)) {
    const auto again = brindle::decodeMultiplayerMatchData(brindle::encodeMultiplayerMatchData(*match));
    if (!again || *again != *match) std::abort();
  }
  return 0;
}
