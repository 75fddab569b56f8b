#pragma once
// The settings of one level scene, set on its object in the scene file.
#include "platform/core/component.h"

namespace brindle {

class LevelInformation : public eng::Component {
 public:
  // Extra shots the level allows before the leaf count starts to fall.
  int bonusShoots = 0;
  // 1-based; the save record keeps the level at levelNumber - 1.
  int levelNumber = 0;
  bool isSinglePlayer = true;

  int BonusShoots() const { return bonusShoots; }
  int LevelNumber() const { return levelNumber; }
  bool IsSinglePlayer() const { return isSinglePlayer; }
};

}  // namespace brindle
