#include "objects/hazards/spike_spawn_point.h"

#include "platform/core/engine.h"

namespace brindle {

void SpikeSpawnPoint::Start() {
  float firstDelay = spawnTime;
  float period = spawnTime;
  if (randomSpawnTime) {
    eng::Random& random = eng::Engine::current().random();
    // Whole seconds; the upper end of an integer range is left out.
    firstDelay = static_cast<float>(random.range(1, 4));
    period = static_cast<float>(random.range(3, 6));
  }
  invokeRepeating("SpawnSpike", firstDelay, period);
}

void SpikeSpawnPoint::SpawnSpike() {
  // As a child, the copy keeps the template's local position and rotation.
  if (const eng::GameObject* spike = fallingSpike.get()) eng::Engine::current().instantiate(*spike, &gameObject());
}

ENG_KIND(SpikeSpawnPoint) {
  k.field("fallingSpike", &SpikeSpawnPoint::fallingSpike);
  k.field("spawnTime", &SpikeSpawnPoint::spawnTime);
  k.field("randomSpawnTime", &SpikeSpawnPoint::randomSpawnTime);
  k.op("SpawnSpike", &SpikeSpawnPoint::SpawnSpike);
}

}  // namespace brindle
