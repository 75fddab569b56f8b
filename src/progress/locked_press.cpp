/*
 * Each update looks for a press on this object's button while it is not interactable, and answers
 * with a fading sideways swing and a knock. The offset is worked out from the time since the
 * press, so the motion does not depend on the frame rate. The rest position is taken when a shake
 * starts and put back when it ends or the component is disabled.
 */
#include "progress/locked_press.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/user_interface.h"
#include "shared/preference_keys.h"

namespace brindle {

void LockedPress::Awake() {
  button_ = gameObject().getComponent<eng::Button>();
  knock_ = gameObject().getComponent<eng::AudioSource>();
}

void LockedPress::Update() {
  if (pressedWhileLocked()) {
    // A press during a shake restarts the clock but keeps the stored rest position; taking the
    // displaced one would leave the button shifted afterwards.
    if (!shaking_) restPosition_ = transform().localPosition();
    shaking_ = true;
    shakeStart_ = eng::Engine::current().time().time;
    eng::AudioSource* knock = knock_.get();
    if (knock && pref::read(eng::Engine::current().prefs(), pref::level_select::SoundOn) == 1) knock->play();
  }
  if (!shaking_) return;
  const float t = static_cast<float>(eng::Engine::current().time().time - shakeStart_);
  if (t >= shakeSeconds) {
    stopShaking();
    return;
  }
  // The limit of the swing falls linearly to zero: with the default fields, at t = 0.175 it is 12
  // * (1 - 0.5) = 6 units.
  const float swing = shakeDistance * (1 - t / shakeSeconds) * std::sin(360 * eng::kDegToRad * shakesPerSecond * t);
  transform().setLocalPosition({restPosition_.x + swing, restPosition_.y, restPosition_.z});
}

void LockedPress::OnDisable() { stopShaking(); }

void LockedPress::stopShaking() {
  if (shaking_) transform().setLocalPosition(restPosition_);
  shaking_ = false;
}

// A press of the pointer or a finger that the user interface gives to this button while it
// does not work. A press seen both ways (a mouse acting as a finger) counts once.
bool LockedPress::pressedWhileLocked() const {
  eng::Button* button = button_.get();
  if (!button || button->interactable) return false;
  auto* ui = eng::Engine::current().findExtension<eng::UserInterface>();
  if (!ui) return false;
  eng::Input& input = eng::Engine::current().input();
  if (input.getMouseButtonDown() && ui->controlAt(input.mousePosition()) == button) return true;
  for (const eng::Touch& touch : input.allTouches())
    if (touch.phase == eng::TouchPhase::Began && ui->controlAt(touch.position) == button) return true;
  return false;
}

ENG_KIND(LockedPress) {
  k.field("shakeSeconds", &LockedPress::shakeSeconds);
  k.field("shakeDistance", &LockedPress::shakeDistance);
  k.field("shakesPerSecond", &LockedPress::shakesPerSecond);
}

}  // namespace brindle
