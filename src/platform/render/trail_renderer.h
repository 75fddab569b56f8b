#pragma once
// A ribbon left behind by a moving object. While emitting, each frame adds the object's
// position once it is minVertexDistance from the last point; points older than `time`
// seconds of game time fade out and are dropped. Colour and width go from the newest point
// (start) to the oldest (end). Disabling the trail forgets its points, so a trail switched
// back on after a jump never draws a streak across the jump.
#include <deque>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace eng {

struct TrailPoint {
  Vec2 position;
  double time = 0;  // game time when it was laid down
};

class TrailRenderer : public Renderer {
 public:
  ~TrailRenderer() override;

  bool emitting = true;
  float time = 1;
  float startWidth = 0.2f;
  float endWidth = 0;
  float minVertexDistance = 0.05f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  Material material;

  void clear() { points_.clear(); }
  const std::deque<TrailPoint>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }
  // Colour and width for a point of the given age (0 newest, `time` oldest).
  Color colorAtAge(double age) const;
  float widthAtAge(double age) const;

  void OnDisable() override { clear(); }
  void Update() override;
  void draw(RenderFrame& frame) override;

 private:
  std::deque<TrailPoint> points_;
  std::vector<WorldVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
