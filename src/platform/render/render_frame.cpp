#include "platform/render/render_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace eng {

RenderFrame::RenderFrame(RenderDevice& device, TextureCache& textures, const Camera& camera)
    : device_(device), textures_(textures), camera_(camera) {
  const Engine& engine = Engine::current();
  pixelsPerUnit_ = camera.orthographicSize > 0 ? engine.screenHeight() / (2 * camera.orthographicSize) : 0;
  // The view's bounding box in the world, rotation included.
  Vec2 half = camera.halfExtents();
  float radius = std::sqrt(half.x * half.x + half.y * half.y);
  Vec2 eye = camera.transform().position().xy();
  viewLo_ = eye - Vec2{radius, radius};
  viewHi_ = eye + Vec2{radius, radius};
}

Vec2 RenderFrame::toScreen(Vec2 world) const { return camera_.WorldToScreenPoint(world).xy(); }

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

void RenderFrame::drawQuad(const Vec2 corners[4], Color color, SDL_Texture* texture, bool flipX, bool flipY) {
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  // v runs down the picture file: the top of the picture is v = 0.
  float vBottom = flipY ? 0.0f : 1.0f, vTop = 1.0f - vBottom;
  Vec2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  scratch_.resize(4);
  for (int i = 0; i < 4; ++i) scratch_[i] = ScreenVertex{toScreen(corners[i]), color, uv[i]};
  static const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};
  device_.drawTriangles(scratch_, kQuad, texture);
}

}  // namespace eng
