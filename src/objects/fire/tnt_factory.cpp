/*
 * Blows up the factory in two delayed steps once the burning creature enters its trigger:
 * ExplosionFactory shows the explosion and starts the camera shake, and DestroyFactory swaps the
 * factory for the flowers. The shake field links the steps to Update, which counts it down each
 * frame.
 */
#include "objects/fire/tnt_factory.h"

#include "level/player_collider.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "shared/preference_keys.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(TNTFactory) {
  k.field("factory", &TNTFactory::factory);
  k.field("player", &TNTFactory::player);
  k.field("flame", &TNTFactory::flame);
  k.field("explosion", &TNTFactory::explosion);
  k.field("flowers", &TNTFactory::flowers);
  k.field("camera", &TNTFactory::camera);
  k.field("shake", &TNTFactory::shake);
  k.field("shakeAmount", &TNTFactory::shakeAmount);
  k.field("decreaseFactor", &TNTFactory::decreaseFactor);
  k.op("ExplosionFactory", &TNTFactory::ExplosionFactory);
  k.op("DestroyFactory", &TNTFactory::DestroyFactory);
}

void TNTFactory::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player) || !player || !player->isOnFire) return;
  if (flame) flame->setActive(true);
  // The strings must match the operation names registered above.
  invoke("ExplosionFactory", kExplosionDelay);
  invoke("DestroyFactory", kDestroyDelay);
}

void TNTFactory::ExplosionFactory() {
  shake = kShakeSeconds;
  // Read at the explosion, so a change made earlier in the level still counts. It holds only the
  // camera still; the countdown runs on.
  reduceMotion_ = pref::read(eng::Engine::current().prefs(), pref::factory::ReduceMotion) != 0;
  if (explosion) explosion->setActive(true);
}

void TNTFactory::DestroyFactory() {
  if (flowers) flowers->setActive(true);
  if (factory) factory->setActive(false);
}

void TNTFactory::Update() {
  if (shake <= 0) {
    shake = 0;
    return;
  }
  eng::Engine& engine = eng::Engine::current();
  // Drawn even when the camera stays, so whatever draws next sees the same numbers.
  eng::Vec2 u = engine.random().insideUnitCircle();
  if (camera && !reduceMotion_) camera->transform().setLocalPosition({u.x * shakeAmount, u.y * shakeAmount, kCameraZ});
  // decreaseFactor sets the length: at 2 the shake lasts half of kShakeSeconds.
  shake -= engine.time().deltaTime * decreaseFactor;
}

}  // namespace brindle
