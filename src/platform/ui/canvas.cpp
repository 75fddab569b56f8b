/*
 * Registers the canvas fields, starts click handling, and works out how many screen pixels one
 * canvas unit covers.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/user_interface.h"

namespace eng {

ENG_KIND(Canvas) {
  k.field("referenceResolution", &Canvas::referenceResolution);
  k.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  k.field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() {
  // The first canvas brings the clicks to the controls.
  Engine::current().extension<UserInterface>();
}

float Canvas::scaleFactor(int screenWidth, int screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  float byWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
  float byHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
  // Blending logarithms lets opposite ratios cancel: a 2560x360 screen against 1280x720 gives 1
  // and -1, so at 0.5 the factor is exp2(0) = 1, where a plain average of 2 and 0.5 would give
  // 1.25.
  return std::exp2(lerp(byWidth, byHeight, clamp01(matchWidthOrHeight)));
}

bool Canvas::isRoot() const {
  GameObject* parent = gameObject().transform().parent();
  for (GameObject* o = parent; o; o = o->transform().parent())
    if (o->getComponent<Canvas>()) return false;
  return true;
}

}  // namespace eng
