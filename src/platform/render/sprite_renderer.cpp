#include "platform/render/sprite_renderer.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/color_math.h"

namespace eng {

ENG_KIND(SpriteRenderer) {
  k.field("sprite", &SpriteRenderer::sprite);
  k.field("size", &SpriteRenderer::size);
  k.field("color", &SpriteRenderer::color);
  k.field("flipX", &SpriteRenderer::flipX);
  k.field("flipY", &SpriteRenderer::flipY);
  k.field("sortingOrder", &Renderer::sortingOrder);
  k.field("material", &SpriteRenderer::materialData);
}

SpriteRenderer::~SpriteRenderer() = default;

Color SpriteRenderer::drawColor() const { return multiply(color, materialData.color); }

std::optional<LocalRect> SpriteRenderer::localBounds() const { return LocalRect{{0, 0}, size}; }

Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  Vec2 half = size * 0.5f;
  Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : corners) {
    Vec2 w = t.transformPoint(c);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  float z = t.position().z;
  return Bounds::fromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

}  // namespace eng
