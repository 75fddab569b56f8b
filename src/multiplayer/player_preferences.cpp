/*
 * Reads the player count and the palette indices from the preference store and forces them into
 * range, logging under the caller's name when a stored value had to be replaced.
 */
#include "multiplayer/player_preferences.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/storage/preferences.h"

namespace brindle::multiplayer_prefs {

int playerCount(pref::IntRead storedAs, const char* reader) {
  const int stored = pref::read(eng::Engine::current().prefs(), storedAs);
  // A stored 7 becomes 4 and a stored 0 becomes 2.
  const int count = std::clamp(stored, kFewestPlayers, kMostPlayers);
  if (count != stored)
    eng::log(std::string(reader) + ": stored player count " + std::to_string(stored) + " is outside " +
             std::to_string(kFewestPlayers) + " to " + std::to_string(kMostPlayers) + "; playing with " +
             std::to_string(count));
  return count;
}

int colorIndex(int player, int defaultIndex, const char* reader) {
  const std::string key = pref::colorKey(player);
  const int stored = eng::Engine::current().prefs().getInt(key, defaultIndex);
  // The default goes through the same test, so a defaultIndex outside 0 to 5 also ends as 0.
  if (stored >= 0 && stored < kPaletteSize) return stored;
  eng::log(std::string(reader) + ": stored " + key + " " + std::to_string(stored) + " is outside 0 to " +
           std::to_string(kPaletteSize - 1) + "; using palette entry 0");
  return 0;
}

}  // namespace brindle::multiplayer_prefs
