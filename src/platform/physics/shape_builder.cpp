#include "platform/physics/shape_builder.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// Box2D welds points closer than this before building a polygon's hull.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Box2D asserts on hulls with less area than b2_epsilon; stay well clear of it.
constexpr float kMinPolygonArea = 1e-5f;

float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Whether b2PolygonShape::Set accepts these points: it welds near points the same way,
// then needs a hull with a real area.
bool acceptablePolygon(const b2Vec2* points, int count) {
  std::array<b2Vec2, b2_maxPolygonVertices> welded;
  std::size_t n = 0;
  for (int i = 0; i < count; ++i) {
    bool unique = true;
    for (std::size_t j = 0; j < n; ++j)
      if (b2DistanceSquared(points[i], welded[j]) < kWeldDistance * kWeldDistance) {
        unique = false;
        break;
      }
    if (unique) welded[n++] = points[i];
  }
  if (n < 3) return false;
  // Area of the convex hull (monotone chain).
  // Insertion sort: at most 8 points (std::sort trips a false bounds warning of GCC 12 here).
  auto before = [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  for (std::size_t i = 1; i < n; ++i)
    for (std::size_t j = i; j > 0 && before(welded[j], welded[j - 1]); --j) std::swap(welded[j], welded[j - 1]);
  std::array<b2Vec2, 2 * b2_maxPolygonVertices> hull;
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
    hull[k++] = welded[i];
  }
  // The upper half, from the second-last point down to the first.
  for (std::size_t i = n - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
    hull[k++] = welded[i];
  }
  float twiceArea = 0;
  for (std::size_t i = 0; i + 1 < k; ++i) twiceArea += hull[i].x * hull[i + 1].y - hull[i + 1].x * hull[i].y;
  return 0.5f * twiceArea > kMinPolygonArea;
}

}  // namespace

const b2Shape& ShapeBuilder::Shape::get() const {
  switch (type) {
    case b2Shape::e_circle:
      return circle;
    case b2Shape::e_edge:
      return edge;
    default:
      return polygon;
  }
}

ShapeBuilder::ShapeBuilder() { shapes_.reserve(64); }

void ShapeBuilder::begin(const ShapeFrame& frame) {
  frame_ = frame;
  cos_ = std::cos(frame.rotation * kDegToRad);
  sin_ = std::sin(frame.rotation * kDegToRad);
  shapes_.clear();
}

Vec2 ShapeBuilder::toBody(Vec2 local) const {
  Vec2 s{local.x * frame_.scale.x, local.y * frame_.scale.y};
  return {frame_.position.x + s.x * cos_ - s.y * sin_, frame_.position.y + s.x * sin_ + s.y * cos_};
}

ShapeBuilder::Shape& ShapeBuilder::next(b2Shape::Type type) {
  Shape& s = shapes_.emplace_back();
  s.type = type;
  return s;
}

void ShapeBuilder::addSliver(Vec2 bodyCenter) {
  next(b2Shape::e_polygon).polygon.SetAsBox(kMinExtent, kMinExtent, toB2(bodyCenter), 0);
}

void ShapeBuilder::addBox(Vec2 center, Vec2 size) {
  float hx = std::max(std::fabs(size.x * frame_.scale.x) * 0.5f, kMinExtent);
  float hy = std::max(std::fabs(size.y * frame_.scale.y) * 0.5f, kMinExtent);
  next(b2Shape::e_polygon).polygon.SetAsBox(hx, hy, toB2(toBody(center)), frame_.rotation * kDegToRad);
}

void ShapeBuilder::addCircle(Vec2 center, float radius) {
  float scale = std::max(std::fabs(frame_.scale.x), std::fabs(frame_.scale.y));
  Shape& s = next(b2Shape::e_circle);
  s.circle.m_p = toB2(toBody(center));
  s.circle.m_radius = std::max(std::fabs(radius) * scale, kMinExtent);
}

void ShapeBuilder::addPolygon(const Vec2* points, int count) {
  count = std::min(count, static_cast<int>(b2_maxPolygonVertices));
  std::array<b2Vec2, b2_maxPolygonVertices> body;
  for (int i = 0; i < count; ++i) body[static_cast<std::size_t>(i)] = toB2(toBody(points[i]));
  if (count < 3 || !acceptablePolygon(body.data(), count)) {
    b2Vec2 centroid(frame_.position.x, frame_.position.y);
    if (count > 0) {
      centroid.SetZero();
      for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) centroid += body[i];
      centroid *= 1.0f / static_cast<float>(count);
    }
    addSliver({centroid.x, centroid.y});
    return;
  }
  next(b2Shape::e_polygon).polygon.Set(body.data(), count);
}

void ShapeBuilder::addEdge(Vec2 a, Vec2 b) {
  Vec2 p = toBody(a), q = toBody(b);
  // A zero-length edge has no normal; keep it a tiny segment instead.
  if ((q - p).length() < kMinExtent) q = p + Vec2{kMinExtent, 0};
  next(b2Shape::e_edge).edge.SetTwoSided(toB2(p), toB2(q));
}

}  // namespace eng
