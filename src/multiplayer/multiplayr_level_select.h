#pragma once
// The level pick of the multiplayer setup screen: one highlight per multiplayer level, the
// picked one shown, and the loads of the picked level and of the start screen.
#include <vector>

#include "platform/core/component.h"

namespace eng {
class Image;
}

namespace brindle {

class MultiplayrLevelSelect : public eng::Component {
 public:
  // Element k highlights multiplayer level k; their number is the number of levels.
  std::vector<eng::Ref<eng::Image>> image;
  int selectedLevel = 0;
  // Build index of multiplayer level 0.
  int levelOffset = 9;

  void Start() override;

  void SelectLevel(int level);
  void LoadLevel();
  void HomeMenu();
};

}  // namespace brindle
