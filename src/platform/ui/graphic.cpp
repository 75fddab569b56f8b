/*
 * Multiplies a graphic's colour by its control's tint, alpha included.
 */
#include "platform/ui/graphic.h"

namespace eng {

Color Graphic::drawnColor() const {
  return {color.r * controlTint.r, color.g * controlTint.g, color.b * controlTint.b, color.a * controlTint.a};
}

}  // namespace eng
