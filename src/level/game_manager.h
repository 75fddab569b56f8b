#pragma once
// The one long-lived game manager: the music player, the creature's colour tables, the
// start of the game service, and answers about the current level and the leaf total.
#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class AudioSource;
}

namespace brindle {

class LevelInformation;
class PlayGameServices;

class GameManager : public eng::Component {
 public:
  static inline eng::Ref<GameManager> gameManager;

  // The music player, on the manager's own object.
  eng::Ref<eng::AudioSource> audioSource;
  // Refreshed by every level query.
  eng::Ref<LevelInformation> levelInformation;
  // The game service, taken at start; none in a run without one.
  eng::Ref<PlayGameServices> playGameServices;

 private:
  // The six swatches of the multiplayer setup screen; transparent black until it sets them.
  std::array<eng::Color, 6> playerColors{eng::Color::clear(), eng::Color::clear(), eng::Color::clear(),
                                         eng::Color::clear(), eng::Color::clear(), eng::Color::clear()};

 public:
  // Indexed by the "PlayerColor" preference: white, red, orange, yellow, green, blue,
  // purple, pink.
  std::array<eng::Color, 8> playerColor{{
      {1.00f, 1.00f, 1.00f, 1},
      {0.89f, 0.26f, 0.24f, 1},
      {0.96f, 0.58f, 0.20f, 1},
      {0.98f, 0.85f, 0.27f, 1},
      {0.42f, 0.75f, 0.33f, 1},
      {0.30f, 0.55f, 0.89f, 1},
      {0.60f, 0.40f, 0.80f, 1},
      {0.96f, 0.55f, 0.74f, 1},
  }};

  const std::array<eng::Color, 6>& PlayerColors() const { return playerColors; }
  void PlayerColors(const std::array<eng::Color, 6>& colors) { playerColors = colors; }

  void Awake() override;
  void Start() override;

  // The current scene's level settings; 0 / false when the scene has none.
  int GetBonusShoots();
  int GetLevelNumber();
  bool GetIsSinglePlayerModus();
  // The sum of every level's best leaf count.
  int GetPlayerScore();
  // 1 unmutes the music; anything else mutes it.
  void ToggleAudio(int value);

  // The creature's colour for the "PlayerColor" preference; white for an index outside the table.
  eng::Color colorForPreference() const;

 private:
  LevelInformation* findLevelInformation();
};

}  // namespace brindle
