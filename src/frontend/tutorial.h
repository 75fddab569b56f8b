#pragma once
// The first level's overlay of three tips that follow the player's hand: tap, pull for
// power, release. It only watches the input; the shot itself is the shot control's.
#include "level/shot_hold.h"
#include "platform/core/component.h"
#include "platform/input/input.h"

namespace eng {
class Text;
}

namespace brindle {

class Tutorial : public eng::Component {
 public:
  // How far (in pixels, on both axes at once) the hand must move for the release tip.
  static constexpr float kReleaseDistance = 100;

  eng::Ref<eng::GameObject> tapPanel;
  eng::Ref<eng::GameObject> powerPanel;
  eng::Ref<eng::GameObject> finishPanel;
  eng::Ref<eng::GameObject> player;
  eng::Touch touchBegin;
  bool keyPressed = false;
  eng::Ref<eng::Text> firstTutorialTip;
  eng::Ref<eng::Text> secondTutorialTip;
  eng::Ref<eng::Text> thirdTutorialTip;

  void Start() override;
  void Update() override;

  void ChangeAllTextsToCorrectLangugage();
  void HandleTouchInput();
  void HandleKeyboardInput();

 private:
  void SetTutorialPanel(bool tap, bool power, bool finish);

  ShotHold hold_;
};

}  // namespace brindle
