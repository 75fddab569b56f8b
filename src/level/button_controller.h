#pragma once
// The actions behind the buttons of a level scene and its win screen: restart, next level,
// a chosen level, quit, and the rewarded-video button.
#include "platform/core/component.h"

namespace brindle {

class LoadingScreen;

class ButtonController : public eng::Component {
 public:
  eng::Ref<LoadingScreen> loading;
  // The object tagged "RewardVideoButton", found at the win; none in a scene without one.
  eng::Ref<eng::GameObject> RewardVideoAdd;

  // The reward button shows only when a video is ready.
  void SetRewardADButtonActive();
  bool CheckIfRewardVideoIsReady();
  // Level buttons pass k; the scene with build index k + 1 loads at once.
  void loadLevel(int level);
  void loadNextLevel();
  void restartLevel();
  void RestartLevelWinCanvas();
  void ExitGame();
  void PlayRewardVideoButton();
};

}  // namespace brindle
