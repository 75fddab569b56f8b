#pragma once
// A keyboard-driven dropper: each press of space drops a box of random size at a random
// place above the level, and the box is removed 10 s later.
#include "platform/core/component.h"

namespace brindle {

class BoxSpawner : public eng::Component {
 public:
  static constexpr float kBoxLifetime = 10;

  eng::Ref<eng::GameObject> box;

  void Update() override;
};

}  // namespace brindle
