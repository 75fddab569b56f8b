#pragma once
// Base of everything drawn in the world: sprites, lines, trails, meshes and particles.
// Lower sorting orders are drawn first; equal orders are drawn far (large z) to near, then
// in scene order. A disabled renderer, or one on an inactive object, draws nothing.
#include "platform/core/component.h"

namespace eng {

class RenderFrame;

class Renderer : public Component {
 public:
  ~Renderer() override;
  int sortingOrder = 0;

  // Draws this renderer into the frame; called only for enabled renderers on active objects.
  virtual void draw(RenderFrame&) {}
  // The depth used to order renderers of equal sorting order (larger is farther).
  virtual float depth() const;
};

}  // namespace eng
