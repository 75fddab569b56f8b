#include "surface_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace level_check {

namespace {

constexpr double kFlattest = 5, kSteepest = 60;  // degrees

std::string fixed(double v, int digits = 2) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(digits);
  s << v;
  return s.str();
}

// The tops a shape offers at x: a closed outline's highest crossing of the vertical line
// through x, every crossing of an open line.
void tops(const Shape& s, double x, std::vector<double>& heights) {
  const std::size_t n = s.points.size();
  const std::size_t segments = s.closed ? n : n - 1;
  double highest = std::numeric_limits<double>::lowest();
  for (std::size_t i = 0; i < segments && n >= 2; ++i) {
    const Point a = s.points[i], b = s.points[(i + 1) % n];
    if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
    const double y = a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    if (s.closed)
      highest = std::max(highest, y);
    else
      heights.push_back(y);
  }
  if (highest != std::numeric_limits<double>::lowest()) heights.push_back(highest);
}

}  // namespace

std::vector<std::string> floatingProps(const LevelLayout& layout) {
  std::vector<std::string> problems;
  for (const Prop& prop : layout.props) {
    double nearest = std::numeric_limits<double>::max();
    // Along the prop's width, inset a little so a neighbouring wall's top does not count.
    const double inset = std::min(0.05, (prop.right - prop.left) / 4);
    std::vector<double> along;
    for (int i = 0; i <= 8; ++i) along.push_back(prop.left + inset + (prop.right - prop.left - 2 * inset) * i / 8.0);
    for (const double x : along) {
      std::vector<double> heights;
      for (const Shape& s : layout.solids)
        if (!s.moving) tops(s, x, heights);
      for (const Box& b : layout.drawnGround)
        if (x >= b.left && x <= b.right) heights.push_back(b.top);
      for (const double h : heights) nearest = std::min(nearest, std::abs(prop.lowest - h));
    }
    if (nearest > kPropGap + 1e-9)
      problems.push_back("prop \"" + prop.path + "\" (" + prop.kind + ") " +
                         (nearest == std::numeric_limits<double>::max()
                              ? std::string("has no surface under it")
                              : "floats " + fixed(nearest) + " units off the nearest surface"));
  }
  return problems;
}

std::vector<std::string> longSlides(const LevelLayout& layout) {
  std::vector<std::string> problems;
  for (const Shape& s : layout.solids) {
    if (s.moving || s.tag != "Ground" || s.points.size() < 2) continue;
    // Outward is up on the upper side of a closed outline: which side that is follows from
    // the outline's winding.
    double area = 0;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const Point a = s.points[i], b = s.points[(i + 1) % s.points.size()];
      area += a.x * b.y - b.x * a.y;
    }
    const std::size_t segments = s.closed ? s.points.size() : s.points.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
      const Point a = s.points[i], b = s.points[(i + 1) % s.points.size()];
      const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      if (length < 1e-6) continue;
      // The outward normal of a counter-clockwise outline is (dy, -dx).
      const double normalY = (area >= 0 ? -dx : dx) / length;
      if (s.closed && normalY <= 0) continue;  // a face looking down
      const double angle = std::atan2(std::abs(dy), std::abs(dx));
      const double degrees = angle * 180 / M_PI;
      if (degrees < kFlattest || degrees > kSteepest) continue;
      const double friction = std::sqrt(s.friction * layout.creatureFriction);
      const double acceleration = kGravity * (std::sin(angle) - friction * std::cos(angle));
      if (acceleration <= 0) continue;
      const double seconds = std::sqrt(2 * length / acceleration);
      if (seconds > kLongestSlide)
        problems.push_back("slope of \"" + s.path + "\" from (" + fixed(a.x, 1) + ", " + fixed(a.y, 1) + ") to (" +
                           fixed(b.x, 1) + ", " + fixed(b.y, 1) + "): the creature slides down it for " +
                           fixed(seconds, 1) + " s");
    }
  }
  return problems;
}

}  // namespace level_check
