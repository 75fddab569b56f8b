/*
 * Turns the still terrain of a level into a grid of solid cells, then slides and mirrors one
 * level's grid over another's to score how alike they are. Each raster must be built by
 * terrainRaster from the layout passed beside it, since likeness takes the overlap from the
 * rasters but the start and finish from the layouts. The search tries every transform: 2
 * mirrorings by 9 shifts up or down by 17 across, 306 in all.
 */
#include "copy_measure.h"

#include <algorithm>
#include <cmath>

namespace level_check {

namespace {

constexpr int kShiftAcross = 8;  // 2 units in cells
constexpr int kShiftUp = 4;      // 1 unit in cells
// A collider that spans this share of the view along an edge of it is the room's wall,
// ceiling or floor.
constexpr double kOuterSpan = 0.9;
// How far inside the view's edge the outward side of such a collider may lie, in units.
constexpr double kOuterMargin = 0.6;

// Counts the polygon edges to the right of the point; an odd number means inside. An edge counts
// only if its ends lie on different sides of p.y, which skips level edges and so keeps the divisor
// from being zero.
bool inside(const std::vector<Point>& polygon, Point p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Clamping t keeps the nearest point on the segment. A segment of no length takes t = 0, the
// distance to its one point.
double distanceToSegment(Point p, Point a, Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool isOuter(const Box& b, const Box& view) {
  const bool wide = b.width() >= kOuterSpan * view.width(), tall = b.height() >= kOuterSpan * view.height();
  return (wide && (b.bottom <= view.bottom + kOuterMargin || b.top >= view.top - kOuterMargin)) ||
         (tall && (b.left <= view.left + kOuterMargin || b.right >= view.right - kOuterMargin));
}

}  // namespace

Raster terrainRaster(const LevelLayout& layout) {
  Raster r;
  r.view = layout.view;
  r.columns = static_cast<int>(std::lround(layout.view.width() / kCell));
  r.rows = static_cast<int>(std::lround(layout.view.height() / kCell));
  r.cells.assign(static_cast<std::size_t>(r.columns * r.rows), 0);
  for (const Shape& s : layout.solids) {
    if (s.moving || (s.tag != "Ground" && s.tag != "Enemy")) continue;
    const Box b = s.bounds();
    // Only ground can be left out as the room's shell; thorns along a whole wall still count.
    if (s.tag == "Ground" && isOuter(b, layout.view)) continue;
    // The bounds are widened by a cell and clipped to the grid, and the test on each centre
    // decides. A shape wholly outside the view gives an empty range.
    const int c0 = std::max(0, static_cast<int>(std::floor((b.left - r.view.left) / kCell)) - 1);
    const int c1 = std::min(r.columns - 1, static_cast<int>(std::ceil((b.right - r.view.left) / kCell)) + 1);
    const int r0 = std::max(0, static_cast<int>(std::floor((b.bottom - r.view.bottom) / kCell)) - 1);
    const int r1 = std::min(r.rows - 1, static_cast<int>(std::ceil((b.top - r.view.bottom) / kCell)) + 1);
    for (int row = r0; row <= r1; ++row)
      for (int column = c0; column <= c1; ++column) {
        const Point centre{r.view.left + (column + 0.5) * kCell, r.view.bottom + (row + 0.5) * kCell};
        bool solid = false;
        if (s.closed)
          solid = inside(s.points, centre);
        else
          for (std::size_t i = 1; i < s.points.size() && !solid; ++i)
            solid = distanceToSegment(centre, s.points[i - 1], s.points[i]) <= kCell / 2;
        if (solid) r.cells[static_cast<std::size_t>(row * r.columns + column)] = 1;
      }
  }
  return r;
}

Likeness likeness(const LevelLayout& a, const Raster& ra, const LevelLayout& b, const Raster& rb) {
  Likeness best;
  const double centre = (rb.view.left + rb.view.right) / 2;
  for (const bool mirror : {false, true})
    for (int dy = -kShiftUp; dy <= kShiftUp; ++dy)
      for (int dx = -kShiftAcross; dx <= kShiftAcross; ++dx) {
        int both = 0, either = 0;
        for (int row = 0; row < ra.rows; ++row)
          for (int column = 0; column < ra.columns; ++column) {
            // The cell of b that lands here: shifted, then mirrored about b's view.
            int from = column - dx;
            // With 80 columns and dx = 2, column 10 reads column 8, or 71 when mirrored.
            if (mirror) from = rb.columns - 1 - from;
            const bool x = ra.at(column, row), y = rb.at(from, row - dy);
            both += x && y;
            either += x || y;
          }
        // Two empty rasters score 0 instead of dividing by zero.
        const double overlap = either ? double(both) / either : 0;
        best.overlap = std::max(best.overlap, overlap);
        if (overlap < kNearCopyOverlap || !a.hasStart || !b.hasStart || !a.hasFinish || !b.hasFinish) continue;
        // Mirrors first and shifts second; the other order would turn the shift across round.
        auto moved = [&](Point p) {
          const double x = mirror ? 2 * centre - p.x : p.x;
          return Point{x + dx * kCell, p.y + dy * kCell};
        };
        const Point s = moved(b.start), f = moved(b.finish);
        if (std::hypot(s.x - a.start.x, s.y - a.start.y) > kNearCopyDistance ||
            std::hypot(f.x - a.finish.x, f.y - a.finish.y) > kNearCopyDistance)
          continue;
        // On a tie the earlier transform stays, so an unmirrored match wins over an equal mirrored
        // one.
        if (!best.nearCopy || overlap > best.copyOverlap) {
          best.nearCopy = true;
          best.copyOverlap = overlap;
          best.mirrored = mirror;
          best.shiftX = dx * kCell, best.shiftY = dy * kCell;
        }
      }
  return best;
}

}  // namespace level_check
