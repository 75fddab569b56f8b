#pragma once
// A polyline of points, in world coordinates or in its object's own frame. The width along
// the line (0 at the first point, 1 at the last) is the width curve when it has keys, else
// startWidth to endWidth; either is multiplied by widthMultiplier. Colour goes from
// startColor to endColor, times the material's colour. z of the points is ignored.
#include <vector>

#include "platform/core/math.h"
#include "platform/render/animation_curve.h"
#include "platform/render/material.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
 public:
  ~LineRenderer() override;

  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  AnimationCurve widthCurve;
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  Material material;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points are at the origin; extra points are dropped.
  void setPositionCount(int count);
  // Out-of-range indices are ignored (a line logs nothing, as a shader would not).
  void setPosition(int index, Vec3 position);
  Vec3 getPosition(int index) const;
  void setPositions(const std::vector<Vec3>& points) { positions = points; }

  float widthAt(float along) const;
  Color colorAt(float along) const;
  // The points in the world.
  std::vector<Vec2> worldPoints() const;
  void draw(RenderFrame& frame) override;

 private:
  std::vector<WorldVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace eng
