/*
 * Draws a polyline as a triangle strip with width and colour that vary along it. draw converts the
 * positions to world points, gives each a width and a colour, thins out points that would make no
 * visible difference, and sends the triangles to the frame.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/color_math.h"
#include "platform/render/strip.h"

namespace eng {

ENG_KIND(LineRenderer) {
  k.field("positions", &LineRenderer::positions);
  k.field("useWorldSpace", &LineRenderer::useWorldSpace);
  k.field("loop", &LineRenderer::loop);
  k.field("startWidth", &LineRenderer::startWidth);
  k.field("endWidth", &LineRenderer::endWidth);
  k.field("widthCurve", &LineRenderer::widthCurve);
  k.field("widthMultiplier", &LineRenderer::widthMultiplier);
  k.field("startColor", &LineRenderer::startColor);
  k.field("endColor", &LineRenderer::endColor);
  k.field("material", &LineRenderer::material);
  k.field("sortingOrder", &Renderer::sortingOrder);
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::setPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }

void LineRenderer::setPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

float LineRenderer::widthAt(float along) const {
  // A width curve with keys replaces startWidth and endWidth entirely, while widthMultiplier
  // applies in both cases.
  float w = widthCurve.empty() ? lerp(startWidth, endWidth, along) : widthCurve.evaluate(along);
  return w * widthMultiplier;
}

Color LineRenderer::colorAt(float along) const {
  return multiply(lerpColor(startColor, endColor, along), material.color);
}

std::vector<Vec2> LineRenderer::worldPoints() const {
  std::vector<Vec2> out;
  out.reserve(positions.size());
  for (const Vec3& p : positions) out.push_back(useWorldSpace ? p.xy() : transform().transformPoint(p.xy()));
  return out;
}

void LineRenderer::draw(RenderFrame& frame) {
  std::vector<Vec2> world = worldPoints();
  if (world.size() < 2) return;
  // The width of a local-space line follows its object's scale, as its points do.
  float scale = 1;
  if (!useWorldSpace) {
    Vec3 s = transform().lossyScale();
    // The larger axis wins and the sign is dropped: a scale of (2, -3) widens the line three
    // times.
    scale = std::max(std::abs(s.x), std::abs(s.y));
  }
  std::vector<StripPoint> points;
  points.reserve(world.size());
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Progress counts points, not distance, so five points get 0, 0.25, 0.5, 0.75 and 1 however
    // unevenly they are spaced. The early return for fewer than two points keeps the divisor above
    // zero.
    float along = static_cast<float>(i) / static_cast<float>(world.size() - 1);
    points.push_back({world[i], widthAt(along) * scale, colorAt(along)});
  }
  // A quarter of a pixel off the straight line does not show.
  if (!loop && frame.pixelsPerUnit() > 0) thinStripPoints(points, 0.25f / frame.pixelsPerUnit());
  buildStrip(points, loop, vertices_, indices_);
  frame.drawTriangles(vertices_, indices_);
}

}  // namespace eng
