#pragma once
// A source of spike balls: a new ball falls from where the source stood at scene start,
// first after startTime seconds, then every respawnTime seconds, for as long as it exists.
#include "platform/core/component.h"

namespace brindle {

class FallingSpikeBall : public eng::Component {
 public:
  eng::Ref<eng::GameObject> spikeBall;
  float respawnTime = 3;
  float startTime = 1;
  eng::Vec3 respawnPos;

  void Start() override;
  // Run by the component's own repeating timed call.
  void SpawnSpike();
};

}  // namespace brindle
