#pragma once
// The achievement a level's win earns: levels 3, 11, 22, 33, 44 and 60 each have one. Only
// a level whose scene holds this component reports it.
#include "platform/core/component.h"

namespace brindle {

class UnlockAchievments : public eng::Component {
 public:
  // The level number of the scene, read when the scene starts.
  int level = 0;

  void Start() override;
  void UnlockAchievment();
};

}  // namespace brindle
