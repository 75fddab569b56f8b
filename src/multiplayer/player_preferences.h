#pragma once
// The multiplayer choices in the preference store, as the setup screen writes them and the
// level reads them back. Values outside their range (a hand-edited or damaged store) would
// index past the four creatures or the six palette colours; the readers here bring them
// back into range and log a line saying so.
#include "shared/preference_keys.h"

namespace brindle::multiplayer_prefs {

inline constexpr int kFewestPlayers = 2;
inline constexpr int kMostPlayers = 4;
inline constexpr int kPaletteSize = 6;

// "MultiPlayer" read as `storedAs` gives it, clamped to 2 to 4.
int playerCount(pref::IntRead storedAs, const char* reader);
// The stored palette index of the player; entry 0 for a value outside 0 to 5.
int colorIndex(int player, int defaultIndex, const char* reader);

}  // namespace brindle::multiplayer_prefs
