/*
 * Simulates particles in world space and draws them as tinted squares or sprites. Each Update
 * moves and removes the living ones first, then, while playing, walks the emission clock over the
 * frame, cutting it at the cycle's end. Each span goes to emitBetween, which turns bursts and rate
 * into counts for emit, and emitOne creates the particle. Stopping halts only the emission half,
 * so living particles go on ageing.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/color_math.h"

namespace eng {

ENG_KIND(ParticleSystem) {
  k.field("duration", &ParticleSystem::duration);
  k.field("looping", &ParticleSystem::looping);
  k.field("playOnAwake", &ParticleSystem::playOnAwake);
  k.field("startLifetime", &ParticleSystem::startLifetime);
  k.field("startSpeed", &ParticleSystem::startSpeed);
  k.field("startSize", &ParticleSystem::startSize);
  k.field("startColor", &ParticleSystem::startColor);
  k.field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  k.field("gravityModifier", &ParticleSystem::gravityModifier);
  k.field("rateOverTime", &ParticleSystem::rateOverTime);
  k.field("bursts", &ParticleSystem::bursts);
  k.field("spreadAngle", &ParticleSystem::spreadAngle);
  k.field("maxParticles", &ParticleSystem::maxParticles);
  k.field("sprite", &ParticleSystem::sprite);
  k.field("material", &ParticleSystem::material);
  k.field("sortingOrder", &Renderer::sortingOrder);
  k.op("Play", &ParticleSystem::play);
  k.op("Stop", &ParticleSystem::stop);
  k.op("Clear", &ParticleSystem::clear);
  k.op("Emit", &ParticleSystem::emit);
}

// Missing keys keep the values b already has. A count such as 2.5 is refused, as is any other key,
// with the same message.
Result<void> FieldCodec<ParticleBurst>::load(ParticleBurst& b, const Json& j, RefResolver&) {
  if (!j.is_object()) return Error{"expected a burst {\"time\": seconds, \"count\": n}, got " + jsonTypeName(j)};
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "time" && it.value().is_number()) {
      Result<float> time = readFloat(it.value());
      if (!time) return time.error();
      b.time = *time;
    } else if (it.key() == "count" && it.value().is_number_integer()) {
      Result<int> count = readInt(it.value());
      if (!count) return count.error();
      b.count = *count;
    } else {
      return Error{"a burst takes a number \"time\" and a whole \"count\", not \"" + it.key() + "\""};
    }
  }
  return {};
}

void ParticleSystem::Awake() {
  // Seeded from the run's seed and the object's place in the scene, so runs repeat and two
  // systems side by side do not emit in step.
  std::uint64_t seed = Engine::current().config().seed;
  // The cast keeps bytes above 127 from being sign-extended, so a path gives the same seed whether
  // char is signed or not.
  for (char c : objectPath(gameObject())) seed = seed * 1099511628211ull ^ static_cast<unsigned char>(c);
  random_.seed(seed);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) play();
}

// Restarts the cycle even when already playing, and drops the fraction of a particle left from
// before. Living particles stay.
void ParticleSystem::play() {
  playing_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  emittedAtStart_ = false;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::emitOne() {
  // At the limit new particles are dropped, not queued, and no random number is drawn for them.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  // The spread is centred on the up axis: 90 degrees gives -45 to 45.
  float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
  Vec2 direction = eng::rotate(transform().up(), random_.range(-half, half));
  Particle p;
  p.position = transform().position().xy();
  p.velocity = direction * startSpeed;
  p.lifetime = startLifetime;
  p.size = startSize;
  // cycleTime_ is still the start of the span being emitted, so particles born in one span share a
  // colour. Without a positive duration the gradient's start is used.
  float cyclePoint = duration > 0 ? clamp01(cycleTime_ / duration) : 0;
  p.startColor = startColor.evaluate(cyclePoint);
  particles_.push_back(p);
}

// Bursts whose time lies in [from, to) of the cycle, and the steady rate over that span.
void ParticleSystem::emitBetween(float from, float to) {
  for (const ParticleBurst& b : bursts)
    if (b.time >= from && b.time < to) emit(b.count);
  // The carry makes low rates work: 10 a second over frames of 0.016 s adds 0.16 each, so the
  // seventh reaches 1.12, emits one and keeps 0.12. Truncating without it would emit nothing.
  rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
  int whole = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(whole);
  emit(whole);
}

void ParticleSystem::Update() {
  float dt = Engine::current().time().deltaTime;
  // Age and move the living particles first, so the newborn start at their birthplace.
  Vec2 gravity = Physics2D::gravity() * gravityModifier;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this frame's gravity already counts in the move.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before emitting frees their places under maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // A burst at time 0 goes off in the first frame of a cycle.
  float from = cycleTime_;
  float to = cycleTime_ + dt;
  if (!emittedAtStart_) {
    emittedAtStart_ = true;
    from = -1e-6f;
  }
  // No positive duration means one endless cycle. It must not reach the loop below, where
  // subtracting 0 would never bring the time down.
  if (duration <= 0) {
    emitBetween(from, to);
    cycleTime_ = to;
    return;
  }
  // With a duration of 1, a frame of 0.3 from 0.9 emits over 0.9 to 1, then 0 to 0.2. A frame
  // longer than several cycles plays each of them, bursts included.
  while (to >= duration) {
    emitBetween(from, duration);
    if (!looping) {
      playing_ = false;
      cycleTime_ = duration;
      return;
    }
    to -= duration;
    from = 0;
    // Reset before the next span is emitted, so its particles take their colour from the start of
    // the gradient.
    cycleTime_ = 0;
  }
  emitBetween(from, to);
  cycleTime_ = to;
}

void ParticleSystem::draw(RenderFrame& frame) {
  if (particles_.empty()) return;
  float largest = 0;
  for (const Particle& p : particles_) largest = std::max(largest, p.size);
  // One picture serves all particles, sized for the largest: 0.25 units at 50 pixels a unit is
  // 12.5, rounded up to 13.
  int pixels = std::max(1, static_cast<int>(std::ceil(largest * frame.pixelsPerUnit())));
  SDL_Texture* picture = sprite.empty() ? nullptr : frame.textures().sprite(sprite, pixels, pixels);
  if (!picture) picture = frame.textures().white();
  for (const Particle& p : particles_) {
    // A lifetime of 0 counts as fully aged, which avoids dividing by it.
    float ageT = p.lifetime > 0 ? clamp01(p.age / p.lifetime) : 1;
    Color c = multiply(multiply(p.startColor, colorOverLifetime.evaluate(ageT)), material.color);
    if (c.a <= 0) continue;
    float h = p.size * 0.5f;
    // Positions are already in the world, so the object's transform is not applied and moving the
    // object leaves emitted particles where they are.
    Vec2 corners[4] = {p.position + Vec2{-h, -h}, p.position + Vec2{h, -h}, p.position + Vec2{h, h},
                       p.position + Vec2{-h, h}};
    frame.drawPicture(corners, c, picture);
  }
}

}  // namespace eng
