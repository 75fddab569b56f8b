#pragma once
// A press on a button that does not work yet (a locked level, a chapter arrow without
// enough leaves) is answered, so the player knows it was heard: the button shakes briefly
// and a soft knock plays (when "SoundOn" is 1). Working buttons are left to their action.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class AudioSource;
class Button;
}  // namespace eng

namespace brindle {

class LockedPress : public eng::Component {
 public:
  float shakeSeconds = 0.35f;
  // Canvas units of the first swing; the swings die away over the shake.
  float shakeDistance = 12;
  float shakesPerSecond = 14;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  bool isShaking() const { return shaking_; }

 private:
  bool pressedWhileLocked() const;
  void stopShaking();

  eng::Ref<eng::Button> button_;
  eng::Ref<eng::AudioSource> knock_;
  bool shaking_ = false;
  double shakeStart_ = 0;
  eng::Vec3 restPosition_;
};

}  // namespace brindle
