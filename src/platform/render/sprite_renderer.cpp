/*
 * Draws a tinted, optionally dissolving picture on the object's transformed rectangle. Drawing
 * first drops what is transparent or out of view, then derives a pixel size from the transformed
 * corners, asks the texture cache for a picture of that size and passes it to the frame with the
 * same corners. The box used for culling comes from the same size and transform, so the two must
 * stay in step.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/color_math.h"
#include "platform/render/render_frame.h"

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
  // Rotation can make any corner the extreme one, so all four are measured: a 2 by 2 sprite turned
  // by 45 degrees gets a box about 2.83 wide.
  for (Vec2 c : corners) {
    Vec2 w = t.transformPoint(c);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
  }
  float z = t.position().z;
  return Bounds::fromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

void SpriteRenderer::draw(RenderFrame& frame) {
  Color tint = drawColor();
  float fade = materialData.getFloat("_Fade");
  if (tint.a <= 0 || fade <= 0) return;
  const Transform& t = transform();
  Vec2 half = size * 0.5f;
  Vec2 corners[4] = {t.transformPoint({-half.x, -half.y}), t.transformPoint({half.x, -half.y}),
                     t.transformPoint({half.x, half.y}), t.transformPoint({-half.x, half.y})};
  Bounds box = bounds();
  // Culling comes before the cache is asked, so a sprite out of view never causes a picture to be
  // made.
  if (!frame.visible(box.min().xy(), box.max().xy())) return;
  // The pixels the picture covers, rounded as the device rounds the drawn rectangle, so the
  // picture is made at exactly the size it is copied at.
  float widthOnScreen = (corners[1] - corners[0]).length() * frame.pixelsPerUnit();
  float heightOnScreen = (corners[3] - corners[0]).length() * frame.pixelsPerUnit();
  // Also catches a camera without a positive orthographic size, for which pixelsPerUnit is 0.
  if (widthOnScreen <= 0 || heightOnScreen <= 0) return;
  // A sliver 0.3 pixels wide rounds to 0, so the request is raised to 1.
  int widthPx = std::max(1, static_cast<int>(std::lround(widthOnScreen)));
  int heightPx = std::max(1, static_cast<int>(std::lround(heightOnScreen)));
  TextureCache& pictures = frame.textures();
  if (fade < Material::kDissolveStart) {
    TextureCache::Dissolve parts = pictures.dissolved(sprite, widthPx, heightPx, fade);
    // Without a body nothing is drawn: the plain rectangle below stands in only for undissolved
    // sprites.
    if (!parts.body) return;
    frame.drawPicture(corners, tint, parts.body, flipX, flipY);
    // The edge goes over the body and keeps its own colours, taking only the tint's opacity; the
    // device ignores a null edge.
    frame.drawPicture(corners, {1, 1, 1, tint.a}, parts.edge, flipX, flipY);
    return;
  }
  SDL_Texture* picture = sprite.empty() ? nullptr : pictures.sprite(sprite, widthPx, heightPx);
  frame.drawPicture(corners, tint, picture ? picture : pictures.white(), flipX, flipY);
}

}  // namespace eng
