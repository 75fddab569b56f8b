#pragma once
// The multiplayer choices in the preference store, as the setup screen writes them and the
// level reads them back. Values outside their range (a hand-edited or damaged store) would
// index past the four creatures or the six palette colours; the readers here bring them
// back into range and log a line saying so.
#include <string>

namespace brindle::multiplayer_prefs {

inline constexpr const char* kPlayerCount = "MultiPlayer";
inline constexpr const char* kPlayer3Active = "ActivePlayer3";
inline constexpr int kFewestPlayers = 2;
inline constexpr int kMostPlayers = 4;
inline constexpr int kPaletteSize = 6;

// "Player1Name" for player 0 up to "Player4Name" for player 3.
std::string nameKey(int player);
// "Player1Color" for player 0 up to "Player4Color" for player 3.
std::string colorKey(int player);
// "Player1" for player 0 up to "Player4" for player 3.
std::string defaultName(int player);

// "MultiPlayer" (default 2), clamped to 2 to 4.
int playerCount(const char* reader);
// The stored palette index of the player; entry 0 for a value outside 0 to 5.
int colorIndex(int player, int defaultIndex, const char* reader);

}  // namespace brindle::multiplayer_prefs
