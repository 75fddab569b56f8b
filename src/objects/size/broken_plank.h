#pragma once
// A plank that carries the creature at normal or small size and breaks under a grown one,
// from the moment the grow starts. Breaking shows brokenPlank and removes the plank.
#include "platform/core/component.h"

namespace brindle {

class ChangePlayerSize;

class BrokenPlank : public eng::Component {
 public:
  eng::Ref<eng::GameObject> brokenPlank;
  eng::Ref<ChangePlayerSize> changePlayerSize;

  void Start() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace brindle
