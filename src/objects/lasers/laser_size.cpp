#include "objects/lasers/laser_size.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/line_renderer.h"

namespace brindle {

eng::Vec2 LaserSize::GetDirectionVector2D(float angle) const {
  return {std::cos(angle * eng::kDegToRad), std::sin(angle * eng::kDegToRad)};
}

void LaserSize::Start() {
  eng::Engine& engine = eng::Engine::current();
  lineRenderer = gameObject().getComponent<eng::LineRenderer>();
  // The beam starts inside its own emitter; from now on no query of the game reports the
  // collider it starts in.
  eng::Physics2D::setQueriesStartInColliders(false);
  // Only the low five bits of the layer count, so a missing layer (-1) leaves out layer 31
  // instead of shifting by a negative amount.
  const int layerX = engine.layers().nameToLayer("layerX");
  layerMask = static_cast<int>(~(1u << (static_cast<unsigned>(layerX) & 31u)));
  if (const eng::EdgeCollider2D* edge = edgeCollider.get()) {
    if (edge->pointCount() > 0) rr[0] = edge->points[0];
    if (edge->pointCount() > 1) rr[1] = edge->points[1];
  }
}

void LaserSize::FixedUpdate() {
  direction = GetDirectionVector2D(transform().rotation());
  const eng::Vec3 from = transform().position();
  hit2D = eng::Physics2D::Raycast(from.xy(), direction, eng::Physics2D::kInfinity, layerMask);
  if (!hit2D) return;

  laserLength = hit2D.distance + kColliderOvershoot;
  rr[1].x = laserLength;
  if (eng::EdgeCollider2D* edge = edgeCollider.get()) edge->setPoints(rr);
  const float toHit = laserLength - kColliderOvershoot;
  if (eng::GameObject* impact = particle.get())
    impact->transform().setPosition(
        {from.x + toHit * direction.x, from.y + toHit * direction.y, from.z + kDepthOffset});
  if (eng::LineRenderer* line = lineRenderer.get()) line->setPosition(1, {toHit, 0, kDepthOffset});
}

ENG_KIND(LaserSize) {
  k.field("layerMask", &LaserSize::layerMask);
  k.field("particle", &LaserSize::particle);
  k.field("edgeCollider", &LaserSize::edgeCollider);
}

}  // namespace brindle
