#include "platform/render/strip.h"

#include <algorithm>

namespace eng {

namespace {

constexpr float kMinSegment = 1e-3f;
constexpr float kMaxMitre = 4.0f;

Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

}  // namespace

void buildStrip(const std::vector<StripPoint>& input, bool loop, std::vector<WorldVertex>& vertices,
                std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  std::vector<StripPoint> points;
  points.reserve(input.size() + 1);
  for (const StripPoint& p : input)
    if (points.empty() || (p.position - points.back().position).length() >= kMinSegment) points.push_back(p);
  if (loop && points.size() > 2 && (points.front().position - points.back().position).length() < kMinSegment)
    points.pop_back();
  const std::size_t n = points.size();
  if (n < 2) return;
  loop = loop && n > 2;

  auto direction = [&](std::size_t from, std::size_t to) {
    return (points[to].position - points[from].position).normalized();
  };
  for (std::size_t i = 0; i < n; ++i) {
    bool hasPrev = i > 0 || loop;
    bool hasNext = i + 1 < n || loop;
    Vec2 in = hasPrev ? direction(i > 0 ? i - 1 : n - 1, i) : Vec2{};
    Vec2 out = hasNext ? direction(i, i + 1 < n ? i + 1 : 0) : Vec2{};
    Vec2 normal;
    float scale = 1;
    if (hasPrev && hasNext) {
      Vec2 tangent = (in + out).normalized();
      if (tangent.length() == 0) tangent = out;
      normal = perpendicular(tangent);
      float cosHalf = normal.dot(perpendicular(in));
      scale = std::min(kMaxMitre, 1.0f / std::max(cosHalf, 1.0f / kMaxMitre));
    } else {
      normal = perpendicular(hasNext ? out : in);
    }
    Vec2 offset = normal * (points[i].width * 0.5f * scale);
    float along = static_cast<float>(i) / static_cast<float>(loop ? n : n - 1);
    vertices.push_back({points[i].position + offset, points[i].color, {along, 0}});
    vertices.push_back({points[i].position - offset, points[i].color, {along, 1}});
  }
  std::size_t segments = loop ? n : n - 1;
  for (std::size_t s = 0; s < segments; ++s) {
    int a = static_cast<int>(2 * s), b = static_cast<int>(2 * ((s + 1) % n));
    indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
  }
}

}  // namespace eng
