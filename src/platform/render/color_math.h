#pragma once
// Colour arithmetic shared by the renderers and the user interface.
#include "platform/core/math.h"

namespace eng {

inline Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

inline Color lerpColor(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace eng
