/*
 * Runs the fixed step of the 2D world and takes bodies and colliders in and out of it. A step
 * syncs Box2D from the objects, simulates, copies poses back into the transforms and delivers the
 * queued reports last, when Box2D is unlocked again and the transforms are current. Adding a
 * collider only lists it and marks the hosts dirty, while adding a body creates its Box2D body at
 * once.
 */
#include <algorithm>

#include "platform/physics/physics_world_impl.h"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

// The engine frees its objects before its world, so the world must not reach back into
// bodies or colliders here; Box2D's own teardown calls no listener.
PhysicsWorld::~PhysicsWorld() { impl_->world.SetContactListener(nullptr); }

Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(toB2(g)); }

void PhysicsWorld::step(float seconds) {
  Impl& w = *impl_;
  w.sync();
  w.startTurns(seconds);
  w.world.Step(seconds, kVelocityIterations, kPositionIterations);
  w.finishTurns();
  // One pass over the bodies after the step: each turn is done, and the pose goes back.
  for (Rigidbody2D* rb : w.bodies) {
    rb->pendingRotation_.reset();
    w.writeBack(*rb);
  }
  w.updateOverlaps();
  w.report();
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
  if (rb.body_) return;
  const Transform& t = rb.gameObject().transform();
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  def.position = toB2(t.position().xy());
  def.angle = t.rotation() * kDegToRad;
  // Holds what was set while there was no body, or what removeBody saved, so motion survives a
  // disable and enable.
  def.linearVelocity = toB2(rb.storedVelocity_);
  def.angularVelocity = rb.storedAngularVelocity_ * kDegToRad;
  def.linearDamping = rb.linearDrag;
  def.angularDamping = rb.angularDrag;
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.freezeRotation;
  def.enabled = rb.simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = impl_->world.CreateBody(&def);
  // The applied values mirror what the body is given here, so that only later edits count as
  // changes.
  rb.appliedType_ = rb.bodyType;
  rb.appliedMass_ = rb.mass;
  rb.appliedLinearDrag_ = rb.linearDrag;
  rb.appliedAngularDrag_ = rb.angularDrag;
  rb.appliedGravityScale_ = rb.gravityScale;
  rb.appliedFreezeRotation_ = rb.freezeRotation;
  rb.appliedSimulated_ = rb.simulated;
  rb.writtenPosition_ = t.position().xy();
  rb.writtenRotation_ = t.rotation();
  rb.seenCounts_.reset();
  impl_->refreshMass(rb);
  impl_->bodies.push_back(&rb);
  impl_->hostsDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  if (!rb.body_) return;
  Impl& w = *impl_;
  // Must be read before DestroyBody, which frees the body they come from.
  rb.storedVelocity_ = fromB2(rb.body_->GetLinearVelocity());
  rb.storedAngularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
  // Each collider lets go of its fixtures while the body still exists, because destroying the body
  // frees them too. The collider stays registered, only without a host.
  for (Collider2D* c : w.liveColliders())
    if (c && c->hostRigidbody_ == &rb) {
      w.forgetOverlaps(*c);
      w.destroyFixtures(*c);
      c->host_ = nullptr;
      c->hostRigidbody_ = nullptr;
    }
  w.world.DestroyBody(rb.body_);  // ends its contacts (queued by the listener)
  rb.body_ = nullptr;
  rb.pendingRotation_.reset();
  std::erase(w.bodies, &rb);
  w.hostsDirty = true;
}

void PhysicsWorld::addCollider(Collider2D& c) {
  if (c.registered_) return;
  c.registered_ = true;
  c.worldSlot_ = impl_->colliders.size();
  impl_->colliders.push_back(&c);
  impl_->hostsDirty = true;
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  if (!c.registered_) return;
  Impl& w = *impl_;
  w.forgetOverlaps(c);
  w.detach(c);
  c.registered_ = false;
  // A hole instead of an erase keeps the other slots valid: with slots 0, 1 and 2, removing 1
  // leaves 2 correct until liveColliders closes the gap and renumbers.
  w.colliders[c.worldSlot_] = nullptr;
  ++w.colliderHoles;
}
}  // namespace eng
