#pragma once
// An explosive factory: the burning creature entering its area lights it; 1.2 s later it
// explodes and shakes the camera, 1.6 s later flowers stand in its place. Every burning
// entry schedules both again. The camera keeps the offset of the last shaken frame, and
// the shake assumes a camera resting at local z = -10. With "ReduceMotion" on, the shake
// runs its time but the camera stays at rest.
#include "platform/core/component.h"

namespace eng {
class Camera;
}

namespace brindle {

class PlayerCollider;

class TNTFactory : public eng::Component {
 public:
  static constexpr float kExplosionDelay = 1.2f;
  static constexpr float kDestroyDelay = 1.6f;
  static constexpr float kShakeSeconds = 0.4f;
  static constexpr float kCameraZ = -10;

  eng::Ref<eng::GameObject> factory;
  // The creature whose burning flag counts; set in the level, not looked up.
  eng::Ref<PlayerCollider> player;
  eng::Ref<eng::GameObject> flame;
  eng::Ref<eng::GameObject> explosion;
  eng::Ref<eng::GameObject> flowers;
  eng::Ref<eng::Camera> camera;
  // Seconds of shake left.
  float shake = 0;
  // World units.
  float shakeAmount = 1.5f;
  // Seconds of shake per second.
  float decreaseFactor = 1;

  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

  void ExplosionFactory();
  void DestroyFactory();

 private:
  // The player asked for less motion ("ReduceMotion"): the camera stays where it rests.
  bool reduceMotion_ = false;
};

}  // namespace brindle
