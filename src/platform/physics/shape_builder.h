#pragma once
// Turns a collider's outline, given in its object's local units, into Box2D shapes in the
// frame of the body that carries it. Shapes never degenerate: a size that scales to
// nothing becomes a sliver of kMinExtent, which Box2D accepts (a zero scale is legal).
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "platform/core/math.h"
#include "platform/physics/shape_frame.h"

namespace eng {

class ShapeBuilder {
 public:
  static constexpr float kMinExtent = 0.0005f;

  struct Shape {
    b2Shape::Type type = b2Shape::e_polygon;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    const b2Shape& get() const;
  };

  ShapeBuilder();
  void begin(const ShapeFrame& frame);

  // A point of the collider's object to the body's frame.
  Vec2 toBody(Vec2 local) const;

  void addBox(Vec2 center, Vec2 size);
  void addCircle(Vec2 center, float radius);
  // A convex outline of 3 to 8 points (any winding).
  void addPolygon(const Vec2* points, int count);
  void addEdge(Vec2 a, Vec2 b);

  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  Shape& next(b2Shape::Type type);
  void addSliver(Vec2 bodyCenter);

  ShapeFrame frame_;
  float cos_ = 1, sin_ = 0;
  std::vector<Shape> shapes_;
};

}  // namespace eng
