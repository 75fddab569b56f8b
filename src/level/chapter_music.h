#pragma once
// Puts the level's chapter track on the game manager's music player at scene start. The
// player lives across scenes, so moving between levels of one chapter leaves the tune
// running; only a change of chapter changes it. Muting is the player's own and is kept.
#include <string>

#include "platform/core/component.h"

namespace brindle {

class ChapterMusic : public eng::Component {
 public:
  // A file of assets/sounds/.
  std::string clip;

  void Start() override;
};

}  // namespace brindle
