#pragma once
// Sits on the win screen of the last level of chapters 1 to 3. When the leaf total is
// below the next chapter's target, the next-level button gives way to an inactive
// look-alike and the total is shown against the target. The gate only ever closes: it
// lasts until the scene is left, even if a rewarded leaf reaches the target.
#include "platform/core/component.h"
#include "shared/levels.h"

namespace brindle {

class CheckChapterUnlock : public eng::Component {
 public:
  // The level whose win screen this is; taken from the level settings at start.
  int level = 0;
  // Leaves needed after levels 15, 30 and 44.
  int unlockChapterOne = kLeavesForChapterTwo;
  int unlockChapterTwo = kLeavesForChapterThree;
  int unlockLastLevel = kLeavesForChapterFour;
  eng::Ref<eng::GameObject> NextLevelButton;
  // Hidden until the gate closes.
  eng::Ref<eng::GameObject> dummyButton;
  // An object with a text; hidden until the gate closes.
  eng::Ref<eng::GameObject> scoreText;

  void Start() override;

  // Called by the win sequence and again after a rewarded leaf.
  void CheckIfNextChapterIsUnlocked();
  void DeactivateNextLevelButton();
};

}  // namespace brindle
