/*
 * Turns an outline into convex pieces in stages: drop repeated corners, make the ring
 * counter-clockwise, return it whole if it qualifies, else clip triangles from it. The later tests
 * read a positive cross product as a left turn, so they depend on the winding being settled first.
 */
#include "platform/physics/convex_pieces.h"

#include <algorithm>

namespace eng {

namespace {

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Needs a, b, c counter-clockwise; a point on an edge counts as inside.
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

ConvexPiece triangle(Vec2 a, Vec2 b, Vec2 c) {
  ConvexPiece t;
  t.points[0] = a;
  t.points[1] = b;
  t.points[2] = c;
  t.count = 3;
  return t;
}

}  // namespace

std::vector<ConvexPiece> convexPieces(const std::vector<Vec2>& outline) {
  std::vector<Vec2> ring;
  for (Vec2 p : outline)
    if (ring.empty() || !(ring.back() == p)) ring.push_back(p);
  while (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();

  std::vector<ConvexPiece> pieces;
  if (ring.size() < 3) {
    ConvexPiece p;
    for (Vec2 v : ring) p.points[static_cast<std::size_t>(p.count++)] = v;
    pieces.push_back(p);
    return pieces;
  }

  float twiceArea = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  // The sum is negative for a clockwise ring: (0,0), (0,1), (1,0) gives -1 and is reversed.
  if (twiceArea < 0) std::reverse(ring.begin(), ring.end());

  const std::size_t n = ring.size();
  bool convex = true;
  for (std::size_t i = 0; i < n && convex; ++i)
    if (cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) < 0) convex = false;
  if (convex && n <= 8) {
    ConvexPiece p;
    for (Vec2 v : ring) p.points[static_cast<std::size_t>(p.count++)] = v;
    pieces.push_back(p);
    return pieces;
  }

  std::vector<std::size_t> left(n);
  for (std::size_t i = 0; i < n; ++i) left[i] = i;
  // Each pass removes one corner, so 6 corners end as 4 triangles.
  while (left.size() > 3) {
    const std::size_t m = left.size();
    bool clipped = false;
    for (std::size_t i = 0; i < m && !clipped; ++i) {
      Vec2 a = ring[left[(i + m - 1) % m]], b = ring[left[i]], c = ring[left[(i + 1) % m]];
      if (cross(a, b, c) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (std::size_t j = 0; j < m && empty; ++j) {
        if (j == i || j == (i + m - 1) % m || j == (i + 1) % m) continue;
        Vec2 p = ring[left[j]];
        // A ring may pass through the same position twice; such a twin of an ear's corner must not
        // block the ear.
        if (p == a || p == b || p == c) continue;
        if (insideTriangle(p, a, b, c)) empty = false;
      }
      if (!empty) continue;
      pieces.push_back(triangle(a, b, c));
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) {
      // No ear: the outline crosses itself. Cut the first corner anyway so this ends.
      pieces.push_back(triangle(ring[left[m - 1]], ring[left[0]], ring[left[1]]));
      // Matches the triangle above, whose middle corner is left[0].
      left.erase(left.begin());
    }
  }
  pieces.push_back(triangle(ring[left[0]], ring[left[1]], ring[left[2]]));
  return pieces;
}

}  // namespace eng
