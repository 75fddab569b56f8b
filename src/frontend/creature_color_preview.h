#pragma once
// The start screen's creature in the player's chosen colour, so a pick on the colour page
// shows at once on the creature the player will fling. It follows the "PlayerColor"
// preference every frame (one lookup), so whatever stores a colour is seen.
#include "platform/core/component.h"

namespace brindle {

class CreatureColorPreview : public eng::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  void tint();
};

}  // namespace brindle
