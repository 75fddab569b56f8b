/*
 * Passes a collider's enabling, disabling, destruction and questions on to the running engine's
 * physics world, which does the work; a collider computes nothing itself.
 */
#include "platform/physics/collider_2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace eng {

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { Engine::current().physics().addCollider(*this); }
void Collider2D::OnDisable() { Engine::current().physics().removeCollider(*this); }
void Collider2D::onDestroyRequested() {
  if (registered_) Engine::current().physics().removeCollider(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return hostRigidbody_; }
// Built afresh from the transform and editor values, so it needs neither fixtures nor a step.
Bounds2D Collider2D::bounds() const { return Engine::current().physics().boundsOf(*this); }
bool Collider2D::isTouching(const Collider2D& other) const {
  return Engine::current().physics().isTouching(*this, other);
}
bool Collider2D::overlapPoint(Vec2 point) const { return Engine::current().physics().overlapPoint(*this, point); }

}  // namespace eng
