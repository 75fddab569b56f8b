/*
 * Picks the graphic that shows a control's state and tints it.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"
#include "platform/ui/graphic.h"

namespace eng {

Graphic* Selectable::lookGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject().getComponent<Graphic>();
}

void Selectable::refreshLook() {
  Graphic* g = lookGraphic();
  if (!g) return;
  // Disabled wins over pressed, even while the control is held.
  g->controlTint = !interactable ? disabledColor : (pressed_ ? pressedColor : normalColor);
}

}  // namespace eng
