#pragma once
// A picture from assets/sprites/ (SVG rasterised at the size it is drawn, or PNG), centred
// on its object, `size` world units large before the object's scale. The drawn colour is
// `color` times the material's colour; flips mirror it about its centre. A missing picture
// file logs one line and is drawn as a plain rectangle of the same size and colour.
// Visibility is the renderer's enabled flag. The material's "_Fade" dissolves the picture.
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/bounds.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace eng {

class SpriteRenderer : public Renderer {
 public:
  ~SpriteRenderer() override;

  // A name in assets/sprites/ ("creature" finds creature.svg, then creature.png), or empty
  // for a plain rectangle.
  std::string sprite;
  Vec2 size{1, 1};
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  Material materialData;

  // The renderer's own material instance.
  Material& material() { return materialData; }
  const Material& material() const { return materialData; }

  // The colour the picture is multiplied with when drawn.
  Color drawColor() const;
  // The box of the drawn rectangle in the world (object rotation and scale included).
  Bounds bounds() const;
  std::optional<LocalRect> localBounds() const override;
  void draw(RenderFrame& frame) override;
};

}  // namespace eng
