#pragma once
// Particles emitted from the object's position into the world: each flies off in a
// direction within `spreadAngle` degrees around the object's up axis at `startSpeed`
// units a second, falls under the physics gravity times `gravityModifier` and
// disappears after `startLifetime` seconds.
//
// Emission runs in cycles of `duration` seconds (repeating when `looping`): `rateOverTime`
// particles a second, plus each burst's `count` when the cycle passes its `time`. A
// particle's colour is the start colour gradient sampled at the point of the cycle where
// it was born (0 at the start, 1 at the end), times `colorOverLifetime` at its age
// (0 born, 1 gone), times the material's colour.
//
// Playing starts when the object is enabled (with playOnAwake) or on play(); stop() ends
// emission and lets the living particles finish; clear() removes them. Random numbers come
// from the system's own generator, seeded from the engine's seed and the object's path, so
// particles never change the game's own random sequence.
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/gradient.h"
#include "platform/render/material.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace eng {

struct ParticleBurst {
  float time = 0;
  int count = 10;
  bool operator==(const ParticleBurst&) const = default;
};

template <>
struct FieldCodec<ParticleBurst> {
  static Json save(const ParticleBurst& b, const RefWriter&) { return {{"time", b.time}, {"count", b.count}}; }
  static Result<void> load(ParticleBurst& b, const Json& j, RefResolver&);
  static void copy(ParticleBurst& d, const ParticleBurst& s, const CloneMap&) { d = s; }
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
  Color startColor;
};

class ParticleSystem : public Renderer {
 public:
  float duration = 1;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1;
  float startSpeed = 2;
  float startSize = 0.2f;
  Gradient startColor;
  Gradient colorOverLifetime;
  float gravityModifier = 0;
  float rateOverTime = 10;
  std::vector<ParticleBurst> bursts;
  float spreadAngle = 360;
  int maxParticles = 500;
  std::string sprite;  // a picture of assets/sprites/ for each particle; empty: a square
  Material material;

  void play();
  void stop();
  void clear() { particles_.clear(); }
  // Emits count particles now, whether playing or not.
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void draw(RenderFrame& frame) override;

 private:
  void emitOne();
  void emitBetween(float from, float to);

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
  bool emittedAtStart_ = false;
};

}  // namespace eng
