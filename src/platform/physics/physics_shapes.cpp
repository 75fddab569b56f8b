#include <algorithm>

#include "platform/physics/physics_world_impl.h"

// Brings Box2D up to date with the objects before a step: each collider's shapes, rebuilt in
// place where they can be (so contacts survive a resize), and its material.

namespace eng {

namespace {

// Wakes every body other than the shape's own whose fixtures overlap one child of the shape.
struct WakeQuery : b2QueryCallback {
  WakeQuery(b2Fixture* shapeFixture, int shapeChild) : fixture(shapeFixture), child(shapeChild) {}
  b2Fixture* fixture;
  int child;
  bool ReportFixture(b2Fixture* other) override {
    b2Body* theirs = other->GetBody();
    if (theirs == fixture->GetBody() || theirs->GetType() == b2_staticBody || theirs->IsAwake()) return true;
    for (int i = 0; i < other->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(fixture->GetShape(), child, other->GetShape(), i, fixture->GetBody()->GetTransform(),
                        theirs->GetTransform())) {
        theirs->SetAwake(true);
        break;
      }
    return true;
  }
};

}  // namespace

ShapeFrame PhysicsWorld::Impl::frameOf(const Collider2D& c) const {
  if (c.hostRigidbody_) return relativeFrame(c.hostRigidbody_->gameObject(), c.gameObject());
  Vec3 s = worldScaleOf(c.gameObject().transform());
  return ShapeFrame{{}, 0, {s.x, s.y}};
}

// Whether the collider's object may have moved, turned or scaled since the last sync. A
// collider on a body is shaped in the body's frame, which the body's own moves leave as it
// is (and a body between the collider and its host would be the host).
bool PhysicsWorld::Impl::mayHaveMoved(Collider2D& c) {
  const Transform::Counts now = c.gameObject().transform().counts();
  const bool same = c.seenCounts_ && (c.hostRigidbody_ ? c.seenCounts_->changes == now.changes : *c.seenCounts_ == now);
  c.seenCounts_ = now;
  return !same;
}

void PhysicsWorld::Impl::followTransform(Collider2D& c) {
  if (!c.ownsHost_) return;
  const Transform& t = c.gameObject().transform();
  b2Vec2 p = toB2(worldPositionOf(t));
  float angle = worldRotationOf(t) * kDegToRad;
  if (p == c.host_->GetPosition() && angle == c.host_->GetAngle()) return;
  c.host_->SetTransform(p, angle);
}

bool PhysicsWorld::Impl::sameKinds(const Collider2D& c, const std::vector<ShapeBuilder::Shape>& shapes) {
  if (c.fixtures_.size() != shapes.size()) return false;
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (c.fixtures_[i]->GetType() != shapes[i].type) return false;
  return true;
}

void PhysicsWorld::Impl::overwrite(b2Shape* target, const ShapeBuilder::Shape& s) {
  switch (s.type) {
    case b2Shape::e_circle:
      *static_cast<b2CircleShape*>(target) = s.circle;
      break;
    case b2Shape::e_edge:
      *static_cast<b2EdgeShape*>(target) = s.edge;
      break;
    default:
      *static_cast<b2PolygonShape*>(target) = s.polygon;
      break;
  }
}

// The shapes, rebuilt when the collider's frame or its editor values changed, or when it has
// none yet.
void PhysicsWorld::Impl::syncShapes(Collider2D& c, bool reshaped) {
  ShapeFrame frame = frameOf(c);
  bool moved =
      !(frame.position == c.framePosition_ && frame.rotation == c.frameRotation_ && frame.scale == c.frameScale_);
  if (!c.fixtures_.empty() && !moved && !reshaped) return;
  c.framePosition_ = frame.position;
  c.frameRotation_ = frame.rotation;
  c.frameScale_ = frame.scale;
  builder.begin(frame);
  c.buildShapes(builder);
  const auto& shapes = builder.shapes();
  if (!c.fixtures_.empty() && sameKinds(c, shapes)) {
    // In place, so Box2D keeps the contacts of a collider that grows or shrinks.
    for (std::size_t i = 0; i < shapes.size(); ++i) overwrite(c.fixtures_[i]->GetShape(), shapes[i]);
    c.host_->SetTransform(c.host_->GetPosition(), c.host_->GetAngle());
    c.host_->SetAwake(true);
    wakeOverlapped(c);
  } else {
    destroyFixtures(c);
    for (const auto& s : shapes) {
      b2FixtureDef def;
      def.shape = &s.get();
      def.density = 1;
      def.friction = c.friction;
      def.restitution = c.bounciness;
      def.isSensor = c.isTrigger;
      def.filter.groupIndex = groupIndexOf(c);
      def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
      c.fixtures_.push_back(c.host_->CreateFixture(&def));
    }
    c.appliedTrigger_ = c.isTrigger;
    c.appliedFriction_ = c.friction;
    c.appliedBounciness_ = c.bounciness;
    c.appliedGroup_ = groupIndexOf(c);
    c.host_->SetAwake(true);
    wakeOverlapped(c);
  }
  if (c.hostRigidbody_) refreshMass(*c.hostRigidbody_);
}

void PhysicsWorld::Impl::syncMaterial(Collider2D& c) {
  if (c.isTrigger != c.appliedTrigger_) {
    for (b2Fixture* f : c.fixtures_) f->SetSensor(c.isTrigger);
    c.appliedTrigger_ = c.isTrigger;
  }
  if (c.friction != c.appliedFriction_ || c.bounciness != c.appliedBounciness_) {
    for (b2Fixture* f : c.fixtures_) {
      f->SetFriction(c.friction);
      f->SetRestitution(c.bounciness);
    }
    c.appliedFriction_ = c.friction;
    c.appliedBounciness_ = c.bounciness;
  }
  if (groupIndexOf(c) != c.appliedGroup_) {
    b2Filter filter = c.fixtures_.empty() ? b2Filter{} : c.fixtures_.front()->GetFilterData();
    filter.groupIndex = groupIndexOf(c);
    for (b2Fixture* f : c.fixtures_) f->SetFilterData(filter);
    c.appliedGroup_ = filter.groupIndex;
  }
}

// Brings Box2D up to date with the objects: hosts, editor values, code moves, shapes.
void PhysicsWorld::Impl::sync() {
  resolveHosts();
  kinematicBodies = 0;
  turnsPending = false;
  for (Rigidbody2D* rb : bodies) {
    applyEditorValues(*rb);
    followTransform(*rb);
    // Noted while the body is at hand, so the step need not pass over every body again.
    if (rb->appliedType_ == RigidbodyType2D::Kinematic && rb->appliedSimulated_) ++kinematicBodies;
    if (rb->pendingRotation_) turnsPending = true;
  }
  for (Collider2D* c : liveColliders()) {
    if (!c) continue;  // removed during this pass
    const bool moved = mayHaveMoved(*c);
    if (moved) followTransform(*c);
    // Unless the object may have moved, its frame is the one the shapes were built in.
    const bool reshaped = c->geometryChanged();
    if (moved || reshaped || c->fixtures_.empty()) syncShapes(*c, reshaped);
    syncMaterial(*c);
  }
}

// Box2D updates no contact between two bodies that are both asleep or static, so a shape
// that appears or grows over a resting body must wake it to be felt on the next step.
void PhysicsWorld::Impl::wakeOverlapped(const Collider2D& c) {
  for (b2Fixture* f : c.fixtures_)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      WakeQuery query(f, child);
      world.QueryAABB(&query, f->GetAABB(child));
    }
}

}  // namespace eng
