/*
 * Flattens a scene's object tree into world-space outlines, drawn boxes and props. readLayout
 * hands each top-level object to one Reader, whose walk merges the object with its prefab, joins
 * its transform to the parent's and adds what it finds to the shared LevelLayout. Movement, the
 * Ground tag and the prop being gathered pass down from parent to child. The start and the finish
 * come from the first match in walking order, so the order of objects in the file matters.
 */
#include "level_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace level_check {

namespace {

// Deeper than any real level; guards against a prefab that contains itself.
constexpr int kMaxDepth = 32;
// Turns a camera's half height into its half width: 5 units up gives about 8.89 units to the side.
constexpr double kAspect = 16.0 / 9.0;
// Kinds that move their object by themselves, so its colliders are not still terrain.
const char* const kMovers[] = {"PatrolEnemy", "Sawmill",       "RotationEnemy", "Car",
                               "Cambino",     "StampParticel", "SpikeBall",     "Block"};

// A 2D transform: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine {
  // The defaults are the identity, so Affine{} serves as the parent of top-level objects.
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // The order matters: a child at x = 3 under a parent scaled by 2 and placed at x = 10 lands at 2
  // * 3 + 10 = 16.
  Affine then(const Affine& parent) const {  // this, then the parent's
    return {parent.a * a + parent.b * c,
            parent.a * b + parent.b * d,
            parent.c * a + parent.d * c,
            parent.c * b + parent.d * d,
            parent.a * tx + parent.b * ty + parent.tx,
            parent.c * tx + parent.d * ty + parent.ty};
  }
};

double number(const Json& j, double fallback) { return j.is_number() ? j.get<double>() : fallback; }

// Each coordinate falls back on its own: [3, null] over (1, 2) gives (3, 2).
Point pair(const Json& j, Point fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {number(j[0], fallback.x), number(j[1], fallback.y)};
}

// An object after its prefab has been merged in. Its children stay raw JSON and are merged when
// walk reaches them.
struct Node {
  std::string name, tag, prefab;
  Point position, scale{1, 1};
  double rotation = 0;
  std::vector<Json> components;
  std::vector<Json> children;
  bool active = true;

  // The pointer leads into this node's own list, so it lives no longer than the node and must not
  // be kept while components are being added.
  const Json* component(const char* kind) const {
    for (const Json& c : components)
      if (c.value("kind", "") == kind) return &c;
    return nullptr;
  }
};

// Lays one object's values over what the node already holds. nodeOf calls it for the prefab first
// and the instance last, so a value the instance leaves out keeps the prefab's, and the prefab's
// children come first.
void apply(Node& node, const Json& o) {
  if (o.contains("name") && o["name"].is_string()) node.name = o["name"].get<std::string>();
  if (o.contains("tag") && o["tag"].is_string()) node.tag = o["tag"].get<std::string>();
  if (o.contains("active") && o["active"].is_boolean()) node.active = o["active"].get<bool>();
  if (o.contains("position")) node.position = pair(o["position"], node.position);
  if (o.contains("scale")) node.scale = pair(o["scale"], node.scale);
  if (o.contains("rotation")) node.rotation = number(o["rotation"], node.rotation);
  if (o.contains("components") && o["components"].is_array())
    for (const Json& c : o["components"]) {
      if (!c.is_object()) continue;
      // Components are matched by kind and updated key by key: an instance entry with just a kind
      // and a friction keeps the size its prefab gave.
      auto same = std::find_if(node.components.begin(), node.components.end(),
                               [&](const Json& mine) { return mine.value("kind", "") == c.value("kind", ""); });
      if (same != node.components.end())
        same->update(c);
      else
        node.components.push_back(c);
    }
  if (o.contains("children") && o["children"].is_array())
    for (const Json& child : o["children"]) node.children.push_back(child);
}

// The prefab's root may be an instance itself, so this recurses to the innermost prefab and
// applies the layers on the way back. An unknown prefab leaves the object with its own values.
Node nodeOf(const Json& object, const PrefabLookup& prefabs, int depth = 0) {
  Node node;
  if (object.contains("prefab") && object["prefab"].is_string() && depth < kMaxDepth) {
    node.prefab = object["prefab"].get<std::string>();
    if (auto root = prefabs(node.prefab)) {
      node = nodeOf(*root, prefabs, depth + 1);
      // The recursive call replaced the whole node, so the prefab name is set again; standing
      // props are recognised by this outer name. The object's name starts as the prefab's and
      // gives way in apply if the instance sets one.
      node.prefab = object["prefab"].get<std::string>();
      node.name = node.prefab;
    }
  }
  apply(node, object);
  return node;
}

// Scales, then turns counter-clockwise, then moves. With scale (2, 1), rotation 90 and position
// (5, 0), the point (1, 0) goes to (5, 2).
Affine localOf(const Node& n) {
  const double r = n.rotation * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
  return {cs * n.scale.x, -sn * n.scale.y, sn * n.scale.x, cs * n.scale.y, n.position.x, n.position.y};
}

// The corners go round the box, so neighbours in the list share a side.
std::vector<Point> boxCorners(Point centre, Point size) {
  const double hx = size.x / 2, hy = size.y / 2;
  return {{centre.x - hx, centre.y - hy},
          {centre.x + hx, centre.y - hy},
          {centre.x + hx, centre.y + hy},
          {centre.x - hx, centre.y + hy}};
}

// Starts inside out so that the first point sets all four sides; an empty list would return that
// inverted box. The result is axis-aligned: a unit square turned by 45 degrees gets a box about
// 1.41 wide.
Box boundsOf(const std::vector<Point>& points) {
  Box b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
        std::numeric_limits<double>::lowest()};
  for (const Point& p : points) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
  }
  return b;
}

// Holds references, so the lookup and the layout must outlive it.
class Reader {
 public:
  Reader(const PrefabLookup& prefabs, LevelLayout& out) : prefabs_(prefabs), out_(out) {}

  void walk(const Json& object, const std::string& parentPath, const Affine& parent, bool parentMoving,
            const std::string& groundTag, Prop* prop, int depth = 0) {
    if (!object.is_object() || depth > kMaxDepth) return;
    const Node node = nodeOf(object, prefabs_);
    // Leaves out the whole subtree, as the children are not walked either.
    if (!node.active) return;
    const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    const Affine world = localOf(node).then(parent);
    bool moving = parentMoving;
    for (const char* kind : kMovers) moving = moving || node.component(kind);
    // A body without a bodyType counts as Dynamic, and a Kinematic one counts as moving too.
    if (const Json* body = node.component("Rigidbody2D"))
      moving = moving || body->value("bodyType", std::string("Dynamic")) != "Static";

    // Returning here also skips the creature's children, so their sprites and colliders reach
    // neither the ground nor the solids.
    if (node.component("PlayerController") && !out_.hasStart) {
      out_.start = world.apply({0, 0});
      out_.hasStart = true;
      for (const Json& c : node.components)
        if (c.value("kind", "") == "BoxCollider2D") out_.creatureFriction = c.value("friction", 0.4);
      return;  // the creature is neither terrain nor prop
    }
    if (node.tag == "Finish" && !out_.hasFinish) {
      out_.finish = world.apply({0, 0});
      out_.hasFinish = true;
    }
    if (const Json* camera = node.component("Camera"); camera && node.name == "Main Camera") {
      const double h = camera->value("orthographicSize", 5.0), w = h * kAspect;
      const Point c = world.apply({0, 0});
      out_.view = {c.x - w, c.y - h, c.x + w, c.y + h};
    }

    // A standing prop gathers the extent of everything below it.
    Prop own;
    // Inside a prop no second one is begun: a standing prefab nested in another adds to the outer
    // prop's extent.
    const bool standing =
        prop == nullptr && !node.prefab.empty() &&
        std::find(standingProps().begin(), standingProps().end(), node.prefab) != standingProps().end();
    if (standing) {
      // The huge lowest value makes the first noted point replace it, and still being there at the
      // end means that nothing was noted. The prop pointer leads to this call's local, which
      // outlives the walks of the children.
      own = {path, node.prefab, std::numeric_limits<double>::max(), 0, 0};
      prop = &own;
    }
    // Once an ancestor is tagged Ground, all below it draw ground, whatever their own tag. A solid
    // shape records its object's own tag instead.
    const std::string tag = node.tag == "Ground" ? "Ground" : groundTag;
    const Json* sprite = node.component("SpriteRenderer");
    Point spriteSize{0, 0};
    if (sprite) {
      spriteSize = pair(sprite->value("size", Json::array({1, 1})), {1, 1});
      const std::vector<Point> drawn = [&] {
        std::vector<Point> pts;
        for (const Point& p : boxCorners({0, 0}, spriteSize)) pts.push_back(world.apply(p));
        return pts;
      }();
      if (tag == "Ground" && prop == nullptr) out_.drawnGround.push_back(boundsOf(drawn));
      if (prop) note(*prop, drawn);
    }
    for (const Json& c : node.components) {
      const std::string kind = c.value("kind", "");
      if (kind != "BoxCollider2D" && kind != "PolygonCollider2D" && kind != "EdgeCollider2D" &&
          kind != "CircleCollider2D")
        continue;
      if (c.value("isTrigger", false) || !c.value("enabled", true)) continue;
      const Point offset = pair(c.value("offset", Json::array({0, 0})), {0, 0});
      Shape shape{path, node.tag, {}, kind != "EdgeCollider2D", c.value("friction", 0.4), moving};
      std::vector<Point> local;
      if (kind == "BoxCollider2D") {
        Point size = pair(c.value("size", Json::array({0, 0})), {0, 0});
        // A box without a size takes the sprite's, or 1 by 1 without a sprite. A size with one
        // zero, such as (2, 0), is kept.
        if (size.x == 0 && size.y == 0) size = sprite ? spriteSize : Point{1, 1};
        local = boxCorners(offset, size);
      } else if (kind == "CircleCollider2D") {
        // Twelve points, 30 degrees apart, include the far left, right, top and bottom, so an
        // unturned circle keeps its exact bounds.
        const double r = c.value("radius", 0.5);
        for (int i = 0; i < 12; ++i)
          local.push_back({offset.x + r * std::cos(i * M_PI / 6), offset.y + r * std::sin(i * M_PI / 6)});
      } else if (c.contains("points") && c["points"].is_array()) {
        for (const Json& p : c["points"]) local.push_back(pair(p, {0, 0}) + offset);
      }
      for (const Point& p : local) shape.points.push_back(world.apply(p));
      if (shape.points.empty()) continue;
      // A prop's colliders shape its footprint and do not become solids.
      if (prop)
        note(*prop, shape.points);
      else
        out_.solids.push_back(std::move(shape));
    }
    for (const Json& child : node.children) walk(child, path, world, moving, tag, prop, depth + 1);
    // Must come after the children, which may still lower or widen the prop.
    if (standing && own.lowest != std::numeric_limits<double>::max()) out_.props.push_back(own);
  }

 private:
  // The prop's lowest point, and the width it has within a hair of it.
  static void note(Prop& prop, const std::vector<Point>& points) {
    // Points at heights 1.00 and 1.01 share one footing, while a later point at 0.90 starts a new
    // one with zero width at its own x.
    constexpr double kHair = 0.02;
    for (const Point& p : points) {
      if (p.y < prop.lowest - kHair)
        prop = {prop.path, prop.kind, p.y, p.x, p.x};
      else if (p.y <= prop.lowest + kHair) {
        prop.left = std::min(prop.left, p.x), prop.right = std::max(prop.right, p.x);
        prop.lowest = std::min(prop.lowest, p.y);
      }
    }
  }

  const PrefabLookup& prefabs_;
  LevelLayout& out_;
};

}  // namespace

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }

Box Shape::bounds() const { return boundsOf(points); }

// The list is static, so the begin and end that walk takes from two separate calls belong to the
// same vector.
const std::vector<std::string>& standingProps() {
  static const std::vector<std::string> kinds{"TikiTorch",  "LaserButton", "Car",         "Jail",
                                              "GrowFlower", "LeavePile",   "VisibleGod",  "PatrolEnemy",
                                              "Sawmill",    "TNTFactory",  "BurningEnemy"};
  return kinds;
}

LevelLayout readLayout(const Json& scene, const PrefabLookup& prefabs) {
  LevelLayout layout;
  // Stands unless the scene has an active object named "Main Camera" with a Camera.
  layout.view = {-5 * kAspect, -5, 5 * kAspect, 5};
  if (!scene.contains("objects") || !scene["objects"].is_array()) return layout;
  Reader reader(prefabs, layout);
  for (const Json& object : scene["objects"]) reader.walk(object, "", Affine{}, false, "", nullptr);
  return layout;
}

}  // namespace level_check
