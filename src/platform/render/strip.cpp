/*
 * Builds a triangle ribbon from a polyline and, separately, shortens polylines. buildStrip filters
 * near-duplicate points, then emits two vertices for each one left and six indices per segment.
 * thinStripPoints passes the positions to keepBends along with a test that protects points by
 * width and colour, then rebuilds its list from the indices returned. The functions share no
 * state, and output lists are cleared before being filled.
 */
#include "platform/render/strip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kMinSegment = 1e-3f;
constexpr float kMaxMitre = 4.0f;
constexpr float kPi = 3.14159265f;

Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

}  // namespace

void buildStrip(const std::vector<StripPoint>& input, bool loop, std::vector<WorldVertex>& vertices,
                std::vector<int>& indices) {
  vertices.clear();
  indices.clear();
  std::vector<StripPoint> points;
  points.reserve(input.size() + 1);
  // Measured from the last point kept, not the last one read, so steps of 0.0004 add up and the
  // third is kept.
  for (const StripPoint& p : input)
    if (points.empty() || (p.position - points.back().position).length() >= kMinSegment) points.push_back(p);
  // A loop whose last point repeats the first would otherwise close with a segment of no usable
  // direction.
  if (loop && points.size() > 2 && (points.front().position - points.back().position).length() < kMinSegment)
    points.pop_back();
  const std::size_t n = points.size();
  if (n < 2) return;
  // Two points cannot enclose anything, so they are drawn as an open line.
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
      // The two directions cancel out when the line turns straight back.
      if (tangent.length() == 0) tangent = out;
      normal = perpendicular(tangent);
      float cosHalf = normal.dot(perpendicular(in));
      // Dividing by the cosine of half the turn keeps the ribbon's width along both segments: a
      // 90° corner gives 1 / 0.707, about 1.41. The floor also covers zero and negative cosines.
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
    // Point s owns vertices 2s and 2s + 1; the modulo joins a loop's last segment to vertices 0
    // and 1.
    int a = static_cast<int>(2 * s), b = static_cast<int>(2 * ((s + 1) % n));
    indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
  }
}

void keepBends(const std::vector<Vec2>& points, float tolerance, const std::function<bool(std::size_t)>& mayDrop,
               std::vector<std::size_t>& kept) {
  kept.clear();
  const std::size_t n = points.size();
  if (n == 0) return;
  kept.push_back(0);
  std::size_t anchor = 0;
  float lo = 0, hi = 0, reach = 0;  // allowed directions from the anchor, and the run's length
  bool open = false;                // whether the run has a point after the anchor
  for (std::size_t i = 1; i < n; ++i) {
    Vec2 d = points[i] - points[anchor];
    float r = d.length();
    float angle = std::atan2(d.y, d.x);
    if (open) {
      // Relative to the middle of the allowed directions, so no wrap around ±180°.
      float mid = 0.5f * (lo + hi);
      float rel = std::remainder(angle - mid, 2 * kPi);
      // Going on to point i drops i - 1, so that is the point asked about. The distance must grow,
      // or a line doubling back would lose its turning point.
      bool fits = r > reach && rel >= lo - mid && rel <= hi - mid && mayDrop(i - 1);
      if (!fits) {
        kept.push_back(i - 1);
        anchor = i - 1;
        d = points[i] - points[anchor];
        r = d.length();
        angle = std::atan2(d.y, d.x);
        open = false;
      } else {
        angle = mid + rel;
      }
    }
    // With tolerance 1, a point 2 away allows 30° either side; one within the tolerance allows any
    // direction.
    float spread = r > tolerance ? std::asin(tolerance / r) : kPi;
    if (!open) {
      lo = angle - spread;
      hi = angle + spread;
      open = true;
    } else {
      lo = std::max(lo, angle - spread);
      hi = std::min(hi, angle + spread);
    }
    reach = r;
  }
  if (kept.back() != n - 1) kept.push_back(n - 1);
}

void thinStripPoints(std::vector<StripPoint>& points, float tolerance) {
  if (points.size() < 3) return;
  std::vector<Vec2> where(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) where[i] = points[i].position;
  auto same = [&](std::size_t a, std::size_t b) {
    const StripPoint &p = points[a], &q = points[b];
    return p.width == q.width && p.color.r == q.color.r && p.color.g == q.color.g && p.color.b == q.color.b &&
           p.color.a == q.color.a;
  };
  // Only points like both their neighbours may go: the width and colour between kept
  // points is then what it was.
  std::vector<std::size_t> kept;
  // keepBends asks only about points before the last, so i + 1 is in range.
  keepBends(
      where, tolerance, [&](std::size_t i) { return i > 0 && same(i, i - 1) && same(i, i + 1); }, kept);
  if (kept.size() == points.size()) return;
  std::vector<StripPoint> thinned;
  thinned.reserve(kept.size());
  for (std::size_t i : kept) thinned.push_back(points[i]);
  points.swap(thinned);
}

}  // namespace eng
