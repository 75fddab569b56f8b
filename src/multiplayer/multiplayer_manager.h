#pragma once
// The turn manager of a multiplayer level: gives the level's four creatures the players'
// names and colours, takes out the creatures of absent players, puts the creatures on the
// start places in a randomly rotated order, and hands the turn from slot to slot so that
// one creature at a time can shoot. The first creature to finish wins the round, which
// goes to the round result screen.
//
// A slot is one creature: the scene order of the creatures' shot controllers. Each
// creature's first child is its turn marker.
#include <array>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Text;
}

namespace brindle {

class PlayerController;

class MultiplayerManager : public eng::Component {
 public:
  static constexpr int MAXNUMBEROFPLAYERS = 4;
  // Starts after the shot controllers of its scene, which colour their creatures with the
  // single-player colour when they start: the players' colours set here must stay.
  static constexpr int kStartOrder = 100;

  std::vector<eng::Ref<PlayerController>> playerControllers;
  // Turns handed on so far; each shot's hand-over raises it.
  int turnCounter = 0;
  int predecessorPlayersId = 0;
  eng::Ref<eng::Text> activePlayerText;
  int numberOfPlayers = 2;
  std::array<std::string, MAXNUMBEROFPLAYERS> playerNames;
  bool isPlayer3Active = false;
  std::vector<eng::Ref<eng::GameObject>> startPositions;

  void Start() override;

  // Makes slot turnCounter mod numberOfPlayers the active one.
  void NextPlayerTurn();
  void IncreaseTurn();
  // Blocks shooting on slots 1 to numberOfPlayers - 1; slot 0 is left as it is.
  void BlockPlayers();
  // Hands every slot whose controller is flagged as the winner to the round result.
  void SetWinner();

  // The creature of this controller has finished: the first one wins the round. From then
  // on no slot shoots again in this scene.
  void CreatureFinished(PlayerController& controller);
  bool isRoundDecided() const { return roundDecided_; }
  // Whether the controller must stay blocked: blocked by BlockPlayers, or the round is over.
  bool keepsBlocked(const PlayerController& controller) const;

  // 3u rounded to the nearest integer, halves to even: start place i gets slot (r + i) mod 4.
  static int startRotation(float u);

 private:
  int slotOf(const PlayerController& controller) const;
  PlayerController* controllerAt(int slot) const;
  void setSlotActive(int slot, bool active);
  void colourSlot(int slot, int paletteIndex);
  void placeOnStartPositions();

  bool ready_ = false;
  bool roundDecided_ = false;
  std::array<bool, MAXNUMBEROFPLAYERS> blockedByManager_{};
};

}  // namespace brindle
