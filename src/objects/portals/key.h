#pragma once
// A key: the creature picking it up opens the jail's way at once (its box collider goes)
// while the lock and the jail fade out over a second; the key's own sprite is hidden. The
// trigger stays, so a later entry repeats this without a visible change.
#include "platform/core/component.h"

namespace brindle {

class Key : public eng::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  eng::Ref<eng::GameObject> locket;
  eng::Ref<eng::GameObject> jail;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
