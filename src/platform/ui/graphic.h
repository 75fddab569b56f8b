#pragma once
// Base of what a canvas draws (images, texts). A graphic with `raycastTarget` takes the
// clicks that land on its rectangle and hands them to the nearest control above it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Set by a control that owns the graphic: its pressed or disabled tint, or a switch's
  // check mark fading out. Multiplies `color` when drawn; never saved.
  Color controlTint = Color::white();

  Color drawnColor() const;
  // Draws into `dest`, the object's rectangle on the screen; `pixelsPerUnit` is the scale
  // from canvas units to pixels.
  virtual void draw(UiPainter& painter, const UiRect& dest, float pixelsPerUnit) = 0;
};

}  // namespace eng
