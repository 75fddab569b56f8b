/*
 * Keeps a switch's state, check mark and bound calls in step: clicks and code both go through
 * `setIsOn`.
 */
#include "platform/ui/switch.h"

#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"
#include "platform/ui/graphic.h"

namespace eng {

ENG_KIND(Switch) {
  k.field("isOn", &Switch::isOn);
  k.field("interactable", &Switch::interactable);
  k.field("targetGraphic", &Switch::targetGraphic);
  k.field("graphic", &Switch::graphic);
  k.field("normalColor", &Switch::normalColor);
  k.field("pressedColor", &Switch::pressedColor);
  k.field("disabledColor", &Switch::disabledColor);
  k.field("onValueChanged", &Switch::onValueChanged);
  k.op("SetIsOn", &Switch::setIsOn);
  k.op("SetInteractable", &Switch::setInteractable);
}

void Switch::setIsOn(bool on) {
  // Setting the current value runs no calls, so a bound call that sets the same value again ends
  // here.
  if (isOn == on) return;
  isOn = on;
  // Refreshed first, so the calls find the mark already matching `isOn`.
  refreshLook();
  runCalls(onValueChanged, "Switch \"" + gameObject().name + "\"");
}

void Switch::refreshLook() {
  Selectable::refreshLook();
  if (Graphic* mark = graphic.get()) mark->controlTint.a = isOn ? 1.0f : 0.0f;
}

}  // namespace eng
