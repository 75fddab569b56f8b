/*
 * Saves its own position at start and lets a repeating timed call clone the template there, so
 * moving the source later does not move the drop point.
 */
#include "objects/hazards/falling_spike_ball.h"

#include "platform/core/engine.h"

namespace brindle {

void FallingSpikeBall::Start() {
  respawnPos = transform().position();
  invokeRepeating("SpawnSpike", startTime, respawnTime);
}

void FallingSpikeBall::SpawnSpike() {
  // Without a template the round is skipped.
  if (const eng::GameObject* ball = spikeBall.get()) eng::Engine::current().instantiate(*ball, respawnPos, 0);
}

ENG_KIND(FallingSpikeBall) {
  k.field("spikeBall", &FallingSpikeBall::spikeBall);
  k.field("respawnTime", &FallingSpikeBall::respawnTime);
  k.field("startTime", &FallingSpikeBall::startTime);
  k.op("SpawnSpike", &FallingSpikeBall::SpawnSpike);
}

}  // namespace brindle
