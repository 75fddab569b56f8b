#pragma once
// A torch: the creature passing through its flame area catches fire. Every entry lights it
// again; a creature that already burns sees no change.
#include "platform/core/component.h"

namespace brindle {

class PlayerCollider;

class TikiTorch : public eng::Component {
 public:
  // The creature's flame object, switched on together with the burning flag.
  eng::Ref<eng::GameObject> playerFire;
  // Replaced at scene start by the first creature body of the scene.
  eng::Ref<PlayerCollider> player;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace brindle
