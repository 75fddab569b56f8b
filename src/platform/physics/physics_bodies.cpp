/*
 * Carries state both ways between engine objects and their Box2D bodies. resolveHosts chooses a
 * body for each collider with bodyFor and switches it over with detach and attach;
 * applyEditorValues and followTransform push component values and poses in, and writeBack takes
 * simulated poses out. Fields on Rigidbody2D record what was last exchanged, so unchanged values
 * cost no Box2D call. startTurns and finishTurns go around one step and share the turning list.
 */
#include <algorithm>

#include "platform/physics/physics_world_impl.h"

// Which body each collider hangs on, and the bodies kept in step with their objects: editor
// values, poses moved by code, poses written back after a step, rotations reached in one step.

namespace eng {

// Destroyed or inactive objects are passed over without ending the climb, and so is a Rigidbody2D
// that has no Box2D body. Null tells attach to make a static body of the collider's own.
Rigidbody2D* PhysicsWorld::Impl::bodyFor(const Collider2D& collider) const {
  for (const GameObject* o = &collider.gameObject(); o; o = o->transform().parent()) {
    if (o->isDestroyed() || !o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && !rb->isDestroyed() && rb->body_) return rb;
  }
  return nullptr;
}

void PhysicsWorld::Impl::destroyFixtures(Collider2D& c) {
  if (c.host_)
    for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
  c.fixtures_.clear();
  if (c.hostRigidbody_) refreshMass(*c.hostRigidbody_);
}

void PhysicsWorld::Impl::detach(Collider2D& c) {
  // Comes first because it needs host_ to free the fixtures and hostRigidbody_ to correct the mass
  // of the body left behind.
  destroyFixtures(c);
  if (c.ownsHost_ && c.host_) world.DestroyBody(c.host_);
  c.host_ = nullptr;
  c.hostRigidbody_ = nullptr;
  c.ownsHost_ = false;
}

void PhysicsWorld::Impl::attach(Collider2D& c, Rigidbody2D* rb) {
  c.seenCounts_.reset();
  if (rb) {
    c.host_ = rb->body_;
    c.hostRigidbody_ = rb;
    c.ownsHost_ = false;
    return;
  }
  b2BodyDef def;
  def.type = b2_staticBody;
  const Transform& t = c.gameObject().transform();
  def.position = toB2(t.position().xy());
  def.angle = t.rotation() * kDegToRad;
  c.host_ = world.CreateBody(&def);
  c.hostRigidbody_ = nullptr;
  c.ownsHost_ = true;
}

void PhysicsWorld::Impl::resolveHosts() {
  std::uint64_t version = engine.structureVersion();
  if (!hostsDirty && version == resolvedVersion) return;
  hostsDirty = false;
  resolvedVersion = version;
  for (Collider2D* c : liveColliders()) {
    if (!c) continue;  // removed during this pass
    Rigidbody2D* rb = bodyFor(*c);
    // host_ is tested as well, since a null hostRigidbody_ means either a hidden static body or no
    // body at all.
    if (c->host_ && rb == c->hostRigidbody_) continue;
    detach(*c);
    attach(*c, rb);
  }
}

void PhysicsWorld::Impl::refreshMass(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  body->ResetMassData();
  b2MassData data;
  body->GetMassData(&data);
  float mass = std::max(rb.mass, 1e-4f);
  // Fixtures have density 1, so the computed mass is their area. Inertia scales with mass: an area
  // of 4 with rb.mass 2 halves data.I. Without fixtures the mass is 0 and the division is skipped.
  if (data.mass > 0) data.I *= mass / data.mass;
  data.mass = mass;
  body->SetMassData(&data);
}

void PhysicsWorld::Impl::applyEditorValues(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (rb.bodyType != rb.appliedType_) {
    body->SetType(toB2(rb.bodyType));
    rb.appliedType_ = rb.bodyType;
    refreshMass(rb);
  }
  if (rb.mass != rb.appliedMass_) {
    rb.appliedMass_ = rb.mass;
    refreshMass(rb);
  }
  if (rb.linearDrag != rb.appliedLinearDrag_) body->SetLinearDamping(rb.appliedLinearDrag_ = rb.linearDrag);
  if (rb.angularDrag != rb.appliedAngularDrag_) body->SetAngularDamping(rb.appliedAngularDrag_ = rb.angularDrag);
  if (rb.gravityScale != rb.appliedGravityScale_) body->SetGravityScale(rb.appliedGravityScale_ = rb.gravityScale);
  if (rb.freezeRotation != rb.appliedFreezeRotation_)
    body->SetFixedRotation(rb.appliedFreezeRotation_ = rb.freezeRotation);
  if (rb.simulated != rb.appliedSimulated_) body->SetEnabled(rb.appliedSimulated_ = rb.simulated);
}

// Code that moved the object moves the body. With the transform's counts as they were at
// the last compare (or write back), the pose is the one written: nothing to read.
void PhysicsWorld::Impl::followTransform(Rigidbody2D& rb) {
  const Transform& t = rb.gameObject().transform();
  const Transform::Counts counts = t.counts();
  if (rb.seenCounts_ == counts) return;
  rb.seenCounts_ = counts;
  Vec2 p = worldPositionOf(t);
  float r = worldRotationOf(t);
  if (p == rb.writtenPosition_ && r == rb.writtenRotation_) return;
  rb.body_->SetTransform(toB2(p), r * kDegToRad);
  rb.body_->SetAwake(true);
  rb.writtenPosition_ = p;
  rb.writtenRotation_ = r;
}

void PhysicsWorld::Impl::writeBack(Rigidbody2D& rb) {
  b2Body* body = rb.body_;
  if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) return;
  Transform& t = rb.gameObject().transform();
  const Vec2 p = fromB2(body->GetPosition());
  const float r = body->GetAngle() * kRadToDeg;
  t.setPoseFromBody(p, r);
  // A root's world pose is p and r themselves. What is recorded must equal what followTransform
  // reads next, or the step's own result would pass for a move by code.
  if (!t.parent()) {
    rb.writtenPosition_ = p;
    rb.writtenRotation_ = r;
    return;
  }
  // Read back: under a parent the round trip through the local values may round.
  rb.writtenPosition_ = t.position().xy();
  rb.writtenRotation_ = t.rotation();
}

void PhysicsWorld::Impl::startTurns(float dt) {
  turning.clear();
  if (!turnsPending) return;
  for (Rigidbody2D* rb : bodies) {
    if (!rb->pendingRotation_) continue;
    b2Body* body = rb->body_;
    if (body->GetType() != b2_staticBody) {
      turning.emplace_back(rb, body->GetAngularVelocity());
      // The speed that covers the remaining angle in one step: from 10 to 40 degrees with dt 0.02
      // is 1500 degrees, about 26.2 radians, per second.
      body->SetAngularVelocity((*rb->pendingRotation_ * kDegToRad - body->GetAngle()) / dt);
      body->SetAwake(true);
    }
  }
}

void PhysicsWorld::Impl::finishTurns() {
  for (auto [rb, savedAngularVelocity] : turning) {
    b2Body* body = rb->body_;
    // Damping, contacts or Box2D's limit on rotation per step may leave the body short of the
    // target, so the exact angle is set.
    body->SetTransform(body->GetPosition(), *rb->pendingRotation_ * kDegToRad);
    body->SetAngularVelocity(savedAngularVelocity);
  }
}

}  // namespace eng
