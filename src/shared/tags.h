#pragma once
// The tags that tell the scenes' objects apart. Designers set them in the scenes; no code
// sets one, code only compares and looks objects up by them, so a misspelt tag here would
// silently find nothing: every compare goes through these names.
#include <string_view>

namespace brindle::tag {

// The creature, and the lethal objects it dies on.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
// Surfaces the creature rests on (a torch counts as one).
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Torch = "Torch";
inline constexpr std::string_view Finish = "Finish";

// Path ends of patrols and saws; the end of a car's drive.
inline constexpr std::string_view PatrolTarget = "PatrolTarget";
inline constexpr std::string_view CarCol = "CarCol";
// The creature's flame; an enemy that carries fire.
inline constexpr std::string_view PlayerFire = "PlayerFire";
inline constexpr std::string_view PlayerTwo = "PlayerTwo";

// In-level buttons and overlays, hidden at a win.
inline constexpr std::string_view RestartButton = "RestartButton";
inline constexpr std::string_view HomeButton = "HomeButton";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view RewardVideoButton = "RewardVideoButton";
inline constexpr std::string_view WinScreenStars = "WinScreenStars";

// The lock and leaf images of a level button.
inline constexpr std::string_view Locket = "Locket";
inline constexpr std::string_view Star1 = "Star1";
inline constexpr std::string_view Star2 = "Star2";
inline constexpr std::string_view Star3 = "Star3";

// Multiplayer: start places, the active player's text and the round result screen's parts.
inline constexpr std::string_view StartPosition = "StartPosition";
inline constexpr std::string_view ShootText = "ShootText";
inline constexpr std::string_view WinScreen = "WinScreen";
inline constexpr std::string_view PlayerGrid = "PlayerGrid";
inline constexpr std::string_view RankGrid = "RankGrid";
inline constexpr std::string_view WinsGrid = "WinsGrid";
inline constexpr std::string_view RoundWinner = "RoundWinner";

}  // namespace brindle::tag
