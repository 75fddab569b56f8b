/*
 * Start measures the sprite and builds the column arrays, the mesh, the trigger box and the
 * surface line; bound must be filled before GenerateMesh, and vertices before the line copies its
 * points. A crossing goes through crossed to Splash, which sets column velocities and restarts
 * timer. While timer runs, FixedUpdate moves the heights in vertices, the master copy of the
 * shape, and pushShape copies them to mesh and line.
 */
#include "objects/water/dynamic_water_2d.h"

#include <algorithm>
#include <string>

#include "level/player_collider.h"
#include "platform/core/engine.h"
#include "platform/core/number_text.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(DynamicWater2D) {
  k.field("player", &DynamicWater2D::player);
  k.field("flameObject", &DynamicWater2D::flameObject);
  k.field("quality", &DynamicWater2D::quality);
  k.field("sprite", &DynamicWater2D::sprite);
  k.field("waterMaterial", &DynamicWater2D::waterMaterial);
  k.field("lineMaterial", &DynamicWater2D::lineMaterial);
  k.field("splash", &DynamicWater2D::splash);
  k.field("splash2", &DynamicWater2D::splash2);
  k.field("springconstant", &DynamicWater2D::springconstant);
  k.field("damping", &DynamicWater2D::damping);
  k.field("spread", &DynamicWater2D::spread);
  k.field("collisionVelocityFactor", &DynamicWater2D::collisionVelocityFactor);
}

void DynamicWater2D::Start() {
  if (!sprite) {
    eng::log("DynamicWater2D: no sprite on " + gameObject().name + ", the water is not built");
    return;
  }
  // GenerateMesh divides by quality - 1, so a single column would divide by zero; two columns give
  // one gap, the smallest mesh possible.
  if (quality < 2) {
    eng::log("DynamicWater2D: quality " + std::to_string(quality) + " on " + gameObject().name +
             " is below 2, the water is not built");
    return;
  }
  eng::Bounds box = sprite->bounds();
  bound.top = box.max().y;
  bound.bottom = box.min().y;
  bound.left = box.min().x;
  bound.right = box.max().x;
  InitializePhysics();
  GenerateMesh();
  // Without a size the box takes the bounds of the sprite on this object.
  auto* area = gameObject().addComponent<eng::BoxCollider2D>();
  area->isTrigger = true;
  // The sprite served only as a measure; from here the mesh and the line draw the water.
  sprite->setEnabled(false);
  eng::log("top: " + eng::shortestText(box.max().y));
  eng::log("bottom:  " + eng::shortestText(box.min().y));
  eng::log("left:  " + eng::shortestText(box.min().x));
  eng::log("right:  " + eng::shortestText(box.max().x));
  line = gameObject().addComponent<eng::LineRenderer>();
  line->material = lineMaterial;
  // A new line is one unit wide along its length, so the multiplier alone sets the width.
  line->startWidth = line->endWidth = 1;
  line->widthMultiplier = kLineWidth;
  // Sizes positions for the copy below, which takes only the first `quality` vertices: the
  // surface, without the bottom edge.
  line->setPositionCount(quality);
  std::copy_n(vertices.begin(), quality, line->positions.begin());
}

// One entry per column in each array; FixedUpdate and Splash take the column count from
// velocities.size().
void DynamicWater2D::InitializePhysics() {
  const auto columns = static_cast<std::size_t>(quality);
  velocities.assign(columns, 0.0f);
  accelerations.assign(columns, 0.0f);
  leftDeltas.assign(columns, 0.0f);
  rightDeltas.assign(columns, 0.0f);
}

void DynamicWater2D::GenerateMesh() {
  // Edges at -4 and 4 with quality 5 give a spacing of 2 and columns at -4, -2, 0, 2 and 4.
  const float spacing = (bound.right - bound.left) / static_cast<float>(quality - 1);
  const auto columns = static_cast<std::size_t>(quality);
  vertices.assign(2 * columns, eng::Vec3{});
  for (std::size_t i = 0; i < columns; ++i) {
    const float x = bound.left + spacing * static_cast<float>(i);
    vertices[i] = {x, bound.top, 0};
    vertices[columns + i] = {x, bound.bottom, 0};
  }
  // Six slots cycled in order, each raised by one after it is written: per column gap k
  // the triangles (q+k, k, q+k+1) and (k, k+1, q+k+1).
  int slots[6] = {quality, 0, quality + 1, 0, 1, quality + 1};
  tris.assign(6 * (columns - 1), 0);
  // For quality 3 the two gaps give 3,0,4, 0,1,4 and then 4,1,5, 1,2,5.
  for (std::size_t i = 0; i < tris.size(); ++i) tris[i] = slots[i % 6]++;

  auto* renderer = gameObject().addComponent<eng::MeshRenderer>();
  renderer->material = waterMaterial;
  mesh = gameObject().addComponent<eng::MeshFilter>();
  mesh->mesh.clear();
  // Also fixes the buffer size that pushShape later copies into, so vertices must keep its length
  // from here on.
  mesh->mesh.vertices = vertices;
  mesh->mesh.triangles = tris;
  mesh->mesh.recalculateNormals();
  mesh->mesh.recalculateBounds();
}

void DynamicWater2D::FixedUpdate() {
  // When the time runs out the heights stay as the last step left them, and the next splash starts
  // from there.
  if (timer <= 0) return;
  timer -= static_cast<float>(eng::Time::kFixedDeltaTime);
  const std::size_t n = velocities.size();
  for (std::size_t i = 0; i < n; ++i) {
    float& y = vertices[i].y;
    // A damped spring towards bound.top: a still column 1 unit too high gets -(0.02 * 1) = -0.02,
    // and the damping term works against the current motion.
    accelerations[i] = -(springconstant * (y - bound.top) + velocities[i] * damping);
    // The height moves by the old velocity first: a column at rest height kicked with 0.2 rises
    // 0.2 in this step and keeps 0.2 - 0.1 * 0.2 = 0.18 before the spreading.
    y += velocities[i];
    velocities[i] += accelerations[i];
  }
  // One pass: it reads heights only and changes velocities only, so the column order
  // does not matter.
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) {
      // A column 0.5 above its left neighbour adds 0.1 * 0.5 = 0.05 to that neighbour's velocity;
      // on the neighbour's turn the same gap takes 0.05 from this one. The end columns have one
      // neighbour, hence the index tests.
      leftDeltas[i] = spread * (vertices[i].y - vertices[i - 1].y);
      velocities[i - 1] += leftDeltas[i];
    }
    if (i + 1 < n) {
      rightDeltas[i] = spread * (vertices[i].y - vertices[i + 1].y);
      velocities[i + 1] += rightDeltas[i];
    }
  }
  pushShape();
}

void DynamicWater2D::pushShape() {
  // Same sizes as at the build, so these copies reuse the buffers they have.
  if (mesh) std::copy(vertices.begin(), vertices.end(), mesh->mesh.vertices.begin());
  if (line)
    std::copy_n(vertices.begin(), std::min(static_cast<std::size_t>(quality), line->positions.size()),
                line->positions.begin());
}

void DynamicWater2D::OnTriggerEnter2D(eng::Collider2D& other) { crossed(other, true); }

void DynamicWater2D::OnTriggerExit2D(eng::Collider2D& other) { crossed(other, false); }

void DynamicWater2D::crossed(eng::Collider2D& other, bool entering) {
  // Only a body of the collider's own object counts: a collider on a child of a moving
  // body does nothing.
  auto* body = other.gameObject().getComponent<eng::Rigidbody2D>();
  if (!body) return;
  // A body falling at 5 units a second gives -5 * 0.04 = -0.2 and pushes the surface down; one
  // rising out of the water lifts it.
  Splash(other, body->velocity().y * collisionVelocityFactor);
  if (!entering || !other.gameObject().compareTag(tag::Player)) return;
  if (player) player->isOnFire = false;
  if (flameObject) flameObject->setActive(false);
}

void DynamicWater2D::Splash(eng::Collider2D& col, float force) {
  // Set, not added to, so overlapping crossings keep the water moving until 6 s after the last
  // one.
  timer = kSimulationSeconds;
  eng::Bounds2D box = col.bounds();
  const float width = box.max().x - box.min().x;
  const eng::Vec2 point{box.center.x, bound.top};
  eng::Engine& engine = eng::Engine::current();
  if (splash) engine.destroy(engine.instantiate(*splash, {point.x, point.y, 0}, kSplashRotation), kSplashLifetime);
  if (splash2) engine.destroy(engine.instantiate(*splash2, {point.x, point.y, 0}, kSplash2Rotation), kSplashLifetime);
  // The distance is measured from the rest height, so a column's displacement counts as well as
  // its sideways offset: for a collider 2 wide, a column already 1 unit up or down is not kicked.
  for (std::size_t i = 0; i < velocities.size(); ++i)
    if (PointInsideCircle(vertices[i].xy(), point, width)) velocities[i] = force;
}

bool DynamicWater2D::PointInsideCircle(eng::Vec2 point, eng::Vec2 center, float radius) const {
  return (point - center).length() < radius * 0.5f;
}

}  // namespace brindle
