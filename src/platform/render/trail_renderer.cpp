/*
 * Records where a moving object has been and draws it as a ribbon. Update drops expired points and
 * lays down new ones at the back, so the deque stays ordered oldest first. draw turns each point's
 * age into a width and colour and leaves the triangles to buildStrip.
 */
#include "platform/render/trail_renderer.h"

#include "platform/core/engine.h"
#include "platform/render/color_math.h"
#include "platform/render/strip.h"

namespace eng {

ENG_KIND(TrailRenderer) {
  k.field("emitting", &TrailRenderer::emitting);
  k.field("time", &TrailRenderer::time);
  k.field("startWidth", &TrailRenderer::startWidth);
  k.field("endWidth", &TrailRenderer::endWidth);
  k.field("minVertexDistance", &TrailRenderer::minVertexDistance);
  k.field("startColor", &TrailRenderer::startColor);
  k.field("endColor", &TrailRenderer::endColor);
  k.field("material", &TrailRenderer::material);
  k.field("sortingOrder", &Renderer::sortingOrder);
  k.op("Clear", &TrailRenderer::clear);
}

TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Update() {
  // Expiry comes before the emitting test, so a trail that stopped emitting still runs out.
  double now = Engine::current().time().time;
  while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
  if (!emitting) return;
  Vec2 here = transform().position().xy();
  if (points_.empty() || (here - points_.back().position).length() >= minVertexDistance) points_.push_back({here, now});
}

Color TrailRenderer::colorAtAge(double age) const {
  // A `time` of zero or less counts as fully aged, which also avoids the division.
  float t = time > 0 ? clamp01(static_cast<float>(age / time)) : 1;
  return multiply(lerpColor(startColor, endColor, t), material.color);
}

float TrailRenderer::widthAtAge(double age) const {
  // With the default fields, an age of 0.25 gives a width of 0.15.
  float t = time > 0 ? clamp01(static_cast<float>(age / time)) : 1;
  return lerp(startWidth, endWidth, t);
}

void TrailRenderer::draw(RenderFrame& frame) {
  if (points_.empty()) return;
  double now = Engine::current().time().time;
  std::vector<StripPoint> strip;
  strip.reserve(points_.size() + 1);
  for (const TrailPoint& p : points_) {
    double age = now - p.time;
    strip.push_back({p.position, widthAtAge(age), colorAtAge(age)});
  }
  // The ribbon reaches the object itself, not only the last point laid down.
  if (emitting) strip.push_back({transform().position().xy(), widthAtAge(0), colorAtAge(0)});
  // A head that coincides with the last point is filtered out there; a single remaining point
  // gives empty lists.
  buildStrip(strip, false, vertices_, indices_);
  frame.drawTriangles(vertices_, indices_);
}

}  // namespace eng
