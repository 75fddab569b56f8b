/*
 * Builds the store keys for each player and reads the stored numbers back within range. The
 * readers correct only what they return and leave the store as it is, so a bad entry is logged at
 * every read.
 */
#include "multiplayer/player_preferences.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/storage/preferences.h"

namespace brindle::multiplayer_prefs {

std::string nameKey(int player) { return "Player" + std::to_string(player + 1) + "Name"; }
std::string colorKey(int player) { return "Player" + std::to_string(player + 1) + "Color"; }
std::string defaultName(int player) { return "Player" + std::to_string(player + 1); }

int playerCount(const char* reader) {
  const int stored = eng::Engine::current().prefs().getInt(kPlayerCount, kFewestPlayers);
  // A stored 7 plays as 4 and a stored 0 as 2; comparing with the stored value afterwards tells
  // whether to log.
  const int count = std::clamp(stored, kFewestPlayers, kMostPlayers);
  if (count != stored)
    eng::log(std::string(reader) + ": stored player count " + std::to_string(stored) + " is outside " +
             std::to_string(kFewestPlayers) + " to " + std::to_string(kMostPlayers) + "; playing with " +
             std::to_string(count));
  return count;
}

int colorIndex(int player, int defaultIndex, const char* reader) {
  const std::string key = colorKey(player);
  const int stored = eng::Engine::current().prefs().getInt(key, defaultIndex);
  // The default passes through the same check, so a default of 6 would also end as entry 0.
  if (stored >= 0 && stored < kPaletteSize) return stored;
  eng::log(std::string(reader) + ": stored " + key + " " + std::to_string(stored) + " is outside 0 to " +
           std::to_string(kPaletteSize - 1) + "; using palette entry 0");
  return 0;
}

}  // namespace brindle::multiplayer_prefs
