#pragma once
// Spawns a falling spike as its own child on a fixed period. With randomSpawnTime the
// first delay (1, 2 or 3 s) and the period (3, 4 or 5 s) are drawn once, at scene start.
#include "platform/core/component.h"

namespace brindle {

class SpikeSpawnPoint : public eng::Component {
 public:
  eng::Ref<eng::GameObject> fallingSpike;
  float spawnTime = 2;
  bool randomSpawnTime = false;

  void Start() override;
  // Run by the component's own repeating timed call.
  void SpawnSpike();
};

}  // namespace brindle
