#pragma once
// The leaf rating of a won level: 0 to 3 leaves from the shots taken against the level's
// allowance of extra shots, the win screen that shows them, its leaf animation and sound.
#include <string_view>

#include "platform/core/component.h"

namespace brindle {

class StarCalculation : public eng::Component {
 public:
  // On the object tagged "WinScreenStars": its canvas (hidden until a win) and animator.
  eng::Ref<eng::Component> winScreen;
  eng::Ref<eng::Component> leaveAnimator;
  // The audio source on this component's own object.
  eng::Ref<eng::Component> winAudio;

  void Start() override;

  // Shows the win screen and returns the leaves.
  int calculateStars(int shoots);
  // After a rewarded video: the win sound and the animation for the raised count.
  void PlayRewardVideoAnimation(int leaves);

  // 3 for at most one shot over the allowance, 2 for two or three, 1 for four or five, else 0.
  static int leavesFor(int shoots, int bonusShoots);
  // "1_Leave" to "3_Leave"; empty for any other count.
  static std::string_view animationStateFor(int leaves);

 private:
  void playWinSound();
  void playLeaves(int leaves);
};

}  // namespace brindle
