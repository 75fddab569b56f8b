#pragma once
// The players of the multiplayer setup screen: two to four panels, each with a name field,
// a colour from the six swatches and a ready button. When every player taking part is
// ready, the names and colours go to the preference store, a fresh match series begins
// and the picked level loads.
#include <array>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class Button;
class Image;
class InputField;
class Text;
}  // namespace eng

namespace brindle {

class MultiplayrLevelSelect;

class MultiplayerPlayerSelect : public eng::Component {
 public:
  static constexpr int kPlayers = 4;
  static constexpr int kPaletteSize = 6;

  int playerNR = 2;
  std::array<bool, kPlayers> readyClick{};
  int readyPlayers = 0;
  std::array<eng::Ref<eng::Image>, kPlayers> readyImage;
  std::array<eng::Ref<eng::Image>, kPlayers> playerImage;
  std::array<eng::Ref<eng::Text>, kPlayers> textDefaultColor;
  std::array<eng::Ref<eng::Text>, kPlayers> textNameColor;
  std::array<eng::Ref<eng::InputField>, kPlayers> inputFields;
  std::array<eng::Ref<eng::Button>, kPlayers> readyButton;
  eng::Ref<eng::GameObject> canvasLevelSelection;
  eng::Ref<eng::GameObject> canvasPlayer3;
  eng::Ref<eng::GameObject> canvasPlayer4;
  eng::Ref<eng::GameObject> canvasButtonPlayer3;
  eng::Ref<eng::GameObject> canvasButtonPlayer4;
  eng::Ref<MultiplayrLevelSelect> multiLevelSelect;
  std::array<int, kPlayers> playerColorNr{};
  // Taken from the swatches when the screen starts.
  std::array<eng::Color, kPaletteSize> playerColors{};
  std::array<eng::Ref<eng::Image>, kPaletteSize> playerColorsImage;
  int tempPlayer = 0;
  int tempColor = 0;

  void Start() override;

  void ActivateDeactivatePlayer3();
  void ActivateDeactivatePlayer4();
  void ActivateDeactiveLevelSelection();
  void PlayerReady(int player);
  void SelectColor(int color);
  void SelectPlayer(int player);
  void SetColor();

  void CheckIfAllReady();
  // The text of the player's name field, or "PlayerN" (N = player + 1) when it is empty.
  std::string GetName(int player) const;
  void CheckIfPlayer3isActive();
  void FillNameIntoInputFields(const std::array<std::string, kPlayers>& names);
  void SetSavedColors();

 private:
  void joinOrLeave(int player, eng::GameObject* panel, eng::GameObject* addPanel);
  void tintPlayer(int player, eng::Color color);
  std::array<std::string, kPlayers> storedNames() const;
};

}  // namespace brindle
