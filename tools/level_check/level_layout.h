#pragma once
// A level's layout as it stands in its first frame, read from its scene file alone: the
// solid shapes in world units (with their tags), what its objects draw, where the creature
// starts and the finish lies, and the camera's view. Prefab instances bring their prefab's
// transform values, components and children; "overrides" of a prefab's children are not read.
#include <string>
#include <vector>

#include "level_rules.h"

namespace level_check {

struct Point {
  double x = 0, y = 0;
};

Point operator+(Point a, Point b);

struct Box {
  double left = 0, bottom = 0, right = 0, top = 0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
};

// A collider's outline in world units: a closed polygon, or an open line (edge collider).
struct Shape {
  std::string path;  // the object's path of names
  std::string tag;
  std::vector<Point> points;
  bool closed = true;
  double friction = 0.4;
  bool moving = false;  // on a body or object that moves by itself (a car, a patrol, a crate)
  Box bounds() const;
};

// A standing prop (a torch, a lever, a car...): the lowest point of what it draws or collides
// with, and the width it stands on there.
struct Prop {
  std::string path;
  std::string kind;  // its prefab's name
  double lowest = 0;
  double left = 0, right = 0;
};

struct LevelLayout {
  std::vector<Shape> solids;     // non-trigger colliders
  std::vector<Box> drawnGround;  // what objects tagged "Ground" and their children draw
  std::vector<Prop> props;
  Point start, finish;
  bool hasStart = false, hasFinish = false;
  Box view;  // what the main camera shows at 16:9
  double creatureFriction = 0.4;
};

// The prefabs that stand on something: each must touch a surface with its lowest point.
const std::vector<std::string>& standingProps();

LevelLayout readLayout(const Json& scene, const PrefabLookup& prefabs);

}  // namespace level_check
