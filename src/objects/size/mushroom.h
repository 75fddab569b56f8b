#pragma once
// A pick-up that shrinks or grows the creature. Anything entering it hides it (and
// destroys it when destoryMushroom is set); only the creature changes size. Its collider
// stays on while hidden, so touching the hidden mushroom again acts again. It grows back
// waitTime seconds after the creature has left it.
#include "platform/core/component.h"

namespace brindle {

class ChangePlayerSize;

class Mushroom : public eng::Component {
 public:
  eng::Ref<ChangePlayerSize> changePlayerSize;
  bool isGrowMushroom = false;
  bool destoryMushroom = false;
  float waitTime = 3;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;
  // Shows the mushroom and enables its collider again after _waitTime seconds, also when a
  // shrink had switched that collider off.
  eng::Routine Regrow(float _waitTime);
};

}  // namespace brindle
