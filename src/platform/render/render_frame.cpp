/*
 * Converts world geometry to screen pixels through one camera and hands it to the device. The
 * scale and the world box used for culling are worked out once in the constructor, so they go
 * stale if the camera or screen size changes afterwards, while toScreen asks the camera on each
 * call.
 */
#include "platform/render/render_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace eng {

RenderFrame::RenderFrame(RenderDevice& device, TextureCache& textures, const Camera& camera)
    : device_(device), textures_(textures), camera_(camera) {
  const Engine& engine = Engine::current();
  pixelsPerUnit_ =
      camera.orthographicSize > 0 ? static_cast<float>(engine.screenHeight()) / (2 * camera.orthographicSize) : 0;
  // The view's bounding box in the world, rotation included.
  Vec2 half = camera.halfExtents();
  // Half the diagonal covers the view at any rotation: half extents of 4 and 3 give 5. An upright
  // view is therefore overestimated, and visible may accept a box just outside it.
  float radius = std::sqrt(half.x * half.x + half.y * half.y);
  Vec2 eye = camera.transform().position().xy();
  viewLo_ = eye - Vec2{radius, radius};
  viewHi_ = eye + Vec2{radius, radius};
}

Vec2 RenderFrame::toScreen(Vec2 world) const { return camera_.worldToScreenPoint(world).xy(); }

bool RenderFrame::visible(Vec2 lo, Vec2 hi) const {
  return hi.x >= viewLo_.x && lo.x <= viewHi_.x && hi.y >= viewLo_.y && lo.y <= viewHi_.y;
}

void RenderFrame::drawTriangles(const std::vector<WorldVertex>& vertices, const std::vector<int>& indices,
                                SDL_Texture* texture) {
  scratch_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i)
    scratch_[i] = ScreenVertex{toScreen(vertices[i].position), vertices[i].color, vertices[i].uv};
  device_.drawTriangles(scratch_, indices, texture);
}

void RenderFrame::drawPicture(const Vec2 corners[4], Color color, SDL_Texture* texture, bool flipX, bool flipY) {
  Vec2 bl = toScreen(corners[0]), br = toScreen(corners[1]), tl = toScreen(corners[3]);
  Vec2 across = br - bl, up = tl - bl;
  float w = across.length(), h = up.length();
  if (w <= 0 || h <= 0) return;
  // A mirrored rectangle (a negative scale) is the picture flipped upside down, turned.
  if (across.x * up.y - across.y * up.x < 0) flipY = !flipY;
  Vec2 center = bl + (across + up) * 0.5f;
  // With an x scale of -1, across points left and the angle is 180 degrees; combined with the
  // toggled flipY, that gives a left-right mirror.
  float degrees = std::atan2(across.y, across.x) * kRadToDeg;
  device_.drawSprite(texture, center, w, h, degrees, flipX, flipY, color);
}

}  // namespace eng
