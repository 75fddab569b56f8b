/*
 * Binds a button's fields and operations to names, and sends both clicks and the Click operation
 * through runCalls with a label naming the object.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"
#include "platform/ui/image.h"

namespace eng {

ENG_KIND(Button) {
  k.field("interactable", &Button::interactable);
  k.field("targetGraphic", &Button::targetGraphic);
  k.field("normalColor", &Button::normalColor);
  k.field("pressedColor", &Button::pressedColor);
  k.field("disabledColor", &Button::disabledColor);
  k.field("pressedSprite", &Button::pressedSprite);
  k.field("onClick", &Button::onClick);
  k.op("Click", &Button::click);
  k.op("SetInteractable", &Button::setInteractable);
}

void Button::click() { runCalls(onClick, "Button \"" + gameObject().name + "\""); }

void Button::refreshLook() {
  Selectable::refreshLook();
  // Without a pressed sprite controlSprite is left untouched; otherwise a refresh after release
  // sets it back to empty.
  if (pressedSprite.empty()) return;
  if (auto* image = dynamic_cast<Image*>(lookGraphic()))
    image->controlSprite = isPressed() ? pressedSprite : std::string();
}

}  // namespace eng
