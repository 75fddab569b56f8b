#include "platform/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_builder.h"
#include "platform/physics/shape_frame.h"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kDefaultGravity{0, -9.81f};

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

Collider2D* colliderOf(const b2Fixture* fixture) {
  // Box2D 2.4.1 has no const accessor for the user data.
  auto* f = const_cast<b2Fixture*>(fixture);
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Box2D keeps fixtures with the same negative group index apart.
int16 groupIndexOf(const Collider2D& c) {
  return c.collisionGroup > 0 && c.collisionGroup <= 32767 ? static_cast<int16>(-c.collisionGroup) : int16{0};
}

bool keptApart(const b2Fixture& a, const b2Fixture& b) {
  const int16 group = a.GetFilterData().groupIndex;
  return group < 0 && group == b.GetFilterData().groupIndex;
}

b2BodyType toB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Memory of an engine object, held so that a report can still show it after it was freed.
std::shared_ptr<const Object> keep(const Object* object) {
  return object ? object->weak_from_this().lock() : nullptr;
}

// World pose of an object at the top of the tree read straight from its local values: most
// bodies and colliders are such objects, and the sync reads them for every body every step.
Vec2 worldPositionOf(const Transform& t) { return t.parent() ? t.position().xy() : t.localPosition().xy(); }
float worldRotationOf(const Transform& t) { return t.parent() ? t.rotation() : t.localRotation(); }
Vec3 worldScaleOf(const Transform& t) { return t.parent() ? t.lossyScale() : t.localScale(); }

// Where the collider's object sits in the frame of the body's object: the local transforms
// from the body's object down, so the result is exact and does not jitter as the body moves.
ShapeFrame relativeFrame(const GameObject& bodyObject, const GameObject& colliderObject) {
  ShapeFrame frame;
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  for (const GameObject* o = &colliderObject; o && o != &bodyObject; o = o->transform().parent()) {
    const Transform& t = o->transform();
    Vec3 s = t.localScale();
    position = t.localPosition().xy() + rotate({position.x * s.x, position.y * s.y}, t.localRotation());
    rotation += t.localRotation();
    scale = {scale.x * s.x, scale.y * s.y};
  }
  Vec3 bodyScale = worldScaleOf(bodyObject.transform());
  frame.position = {position.x * bodyScale.x, position.y * bodyScale.y};
  frame.rotation = rotation;
  frame.scale = {scale.x * bodyScale.x, scale.y * bodyScale.y};
  return frame;
}

}  // namespace

// A contact or trigger overlap that began or ended, between collider a and collider b.
struct ContactEvent {
  bool begin = true;
  bool trigger = false;
  Collider2D* a = nullptr;
  Collider2D* b = nullptr;
  Rigidbody2D* bodyA = nullptr;
  Rigidbody2D* bodyB = nullptr;
  Vec2 velocityA, velocityB;
  std::array<ContactPoint2D, Collision2D::kMaxContacts> points{};  // normal from a towards b
  int pointCount = 0;
  // Everything the report reads, alive until it is delivered: the colliders, their objects,
  // the bodies and the bodies' objects (a collider on a child reports to its body's object).
  std::array<std::shared_ptr<const Object>, 8> kept;
};

// A trigger overlap the engine tests itself: Box2D makes no contact between two bodies
// that are not dynamic, yet a kinematic body crossing a static trigger must be reported.
struct OverlapPair {
  Collider2D* a;  // the lower instance id
  Collider2D* b;
  bool operator<(const OverlapPair& o) const {
    if (a->instanceId() != o.a->instanceId()) return a->instanceId() < o.a->instanceId();
    return b->instanceId() < o.b->instanceId();
  }
  bool operator==(const OverlapPair& o) const { return a == o.a && b == o.b; }
};

// Each query keeps its state in its own callback object on the caller's stack, as Box2D's
// own world queries do, so one query never disturbs another.

// Whether ray casts and point queries see the fixture: solid, simulated, on a layer of the mask.
bool seenByQueries(const b2Fixture* f, int layerMask) {
  const Collider2D* c = colliderOf(f);
  return c && !f->IsSensor() && f->GetBody()->IsEnabled() &&
         ((1u << (c->gameObject().layer & 31)) & static_cast<unsigned>(layerMask));
}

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

// Trigger overlaps of one fixture of a kinematic body with bodies that are not dynamic.
struct OverlapQuery : b2QueryCallback {
  OverlapQuery(b2Fixture* probeFixture, std::vector<OverlapPair>& found) : probe(probeFixture), out(found) {}
  b2Fixture* probe;
  std::vector<OverlapPair>& out;
  bool ReportFixture(b2Fixture* other) override {
    b2Body* mine = probe->GetBody();
    b2Body* theirs = other->GetBody();
    if (theirs == mine || theirs->GetType() == b2_dynamicBody) return true;
    if (!probe->IsSensor() && !other->IsSensor()) return true;
    if (keptApart(*probe, *other)) return true;
    Collider2D* a = colliderOf(probe);
    Collider2D* b = colliderOf(other);
    if (!a || !b || a == b) return true;
    // Two kinematic bodies find each other twice; keep the pair from the lower id.
    if (theirs->GetType() == b2_kinematicBody && b->instanceId() < a->instanceId()) return true;
    if (!b2TestOverlap(probe->GetShape(), 0, other->GetShape(), 0, mine->GetTransform(), theirs->GetTransform()))
      return true;
    if (b->instanceId() < a->instanceId()) std::swap(a, b);
    out.push_back({a, b});
    return true;
  }
};

// The collider with the lowest id whose shape holds the point.
struct PointInsideQuery : b2QueryCallback {
  PointInsideQuery(b2Vec2 where, int mask) : point(where), layerMask(mask) {}
  b2Vec2 point;
  int layerMask;
  Collider2D* inside = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    if (!seenByQueries(f, layerMask) || !f->TestPoint(point)) return true;
    Collider2D* c = colliderOf(f);
    if (!inside || c->instanceId() < inside->instanceId()) inside = c;
    return true;
  }
};

// The nearest solid fixture along a ray.
struct RayQuery : b2RayCastCallback {
  RayQuery(b2Vec2 from, int mask, bool skipAtOrigin) : origin(from), layerMask(mask), skipShapesAtOrigin(skipAtOrigin) {}
  b2Vec2 origin;
  int layerMask;
  bool skipShapesAtOrigin;
  b2Fixture* fixture = nullptr;
  b2Vec2 point, normal;
  float fraction = 1;

  float ReportFixture(b2Fixture* f, const b2Vec2& at, const b2Vec2& n, float atFraction) override {
    if (!seenByQueries(f, layerMask)) return -1;
    if (skipShapesAtOrigin && touchesOrigin(f)) return -1;
    fixture = f;
    point = at;
    normal = n;
    fraction = atFraction;
    return atFraction;
  }

  // Whether the ray's origin lies in or on the fixture's shape. Box2D already skips
  // polygons and circles that contain the origin, but an edge has no inside: a ray starting
  // on it, at a direction only float error away from the edge's own, hits it at once.
  bool touchesOrigin(const b2Fixture* f) const {
    const b2Shape* shape = f->GetShape();
    b2DistanceInput input;
    input.proxyB.m_vertices = &origin;
    input.proxyB.m_count = 1;
    input.proxyB.m_radius = 0;
    input.transformA = f->GetBody()->GetTransform();
    input.transformB.SetIdentity();
    input.useRadii = false;
    for (int child = 0; child < shape->GetChildCount(); ++child) {
      input.proxyA.Set(shape, child);
      b2SimplexCache cache;
      cache.count = 0;
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      if (output.distance <= b2_linearSlop) return true;
    }
    return false;
  }
};

struct PhysicsWorld::Impl : b2ContactListener {
  explicit Impl(Engine& e) : engine(e), world(toB2(kDefaultGravity)) {
    world.SetContactListener(this);
    pending.reserve(256);
    reporting.reserve(256);
    overlaps.reserve(64);
    freshOverlaps.reserve(64);
  }

  Engine& engine;
  b2World world;
  std::vector<Rigidbody2D*> bodies;
  // In the order they were added, which every pass over them keeps. A removed collider leaves
  // a hole that the next pass closes, so a scene's teardown does not search the list each time.
  std::vector<Collider2D*> colliders;
  std::size_t colliderHoles = 0;

  std::vector<Collider2D*>& liveColliders() {
    if (colliderHoles == 0) return colliders;
    std::erase(colliders, nullptr);
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->worldSlot_ = i;
    colliderHoles = 0;
    return colliders;
  }
  std::vector<ContactEvent> pending;
  std::vector<ContactEvent> reporting;
  std::vector<OverlapPair> overlaps;
  std::vector<OverlapPair> freshOverlaps;
  ShapeBuilder builder;
  std::uint64_t resolvedVersion = 0;
  bool hostsDirty = true;
  // As of the last sync: enabled kinematic bodies (whose trigger overlaps the engine tests
  // itself), and whether a body has a rotation to reach in the step.
  int kinematicBodies = 0;
  bool turnsPending = false;

  // --- Box2D callbacks (queue only: the world is locked).
  void BeginContact(b2Contact* contact) override { queueContact(contact, true); }
  void EndContact(b2Contact* contact) override { queueContact(contact, false); }

  // One report per pair of colliders, however many fixtures each has.
  static bool otherTouchingContact(const b2Contact* except, const Collider2D* a, const Collider2D* b) {
    for (const b2ContactEdge* e = except->GetFixtureA()->GetBody()->GetContactList(); e; e = e->next) {
      const b2Contact* c = e->contact;
      if (c == except || !c->IsTouching()) continue;
      const Collider2D* x = colliderOf(c->GetFixtureA());
      const Collider2D* y = colliderOf(c->GetFixtureB());
      if ((x == a && y == b) || (x == b && y == a)) return true;
    }
    return false;
  }

  void queueContact(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b || otherTouchingContact(contact, a, b)) return;
    ContactEvent& ev = pending.emplace_back();
    ev.begin = begin;
    ev.trigger = fa->IsSensor() || fb->IsSensor();
    fill(ev, a, b);
    ev.velocityA = fromB2(fa->GetBody()->GetLinearVelocity());
    ev.velocityB = fromB2(fb->GetBody()->GetLinearVelocity());
    if (begin && !ev.trigger) {
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      ev.pointCount = std::min(contact->GetManifold()->pointCount, Collision2D::kMaxContacts);
      for (int i = 0; i < ev.pointCount; ++i)
        ev.points[static_cast<std::size_t>(i)] =
            ContactPoint2D{fromB2(manifold.points[i]), fromB2(manifold.normal), manifold.separations[i]};
    }
  }

  static void fill(ContactEvent& ev, Collider2D* a, Collider2D* b) {
    ev.a = a;
    ev.b = b;
    ev.bodyA = a->hostRigidbody_;
    ev.bodyB = b->hostRigidbody_;
    ev.kept = {keep(a), keep(b), keep(&a->gameObject()), keep(&b->gameObject()), keep(ev.bodyA), keep(ev.bodyB),
               keep(ev.bodyA ? &ev.bodyA->gameObject() : nullptr), keep(ev.bodyB ? &ev.bodyB->gameObject() : nullptr)};
  }

  void queueOverlap(const OverlapPair& pair, bool begin) {
    ContactEvent& ev = pending.emplace_back();
    ev.begin = begin;
    ev.trigger = true;
    fill(ev, pair.a, pair.b);
  }

  // --- Host bodies.
  Rigidbody2D* bodyFor(const Collider2D& collider) const {
    for (const GameObject* o = &collider.gameObject(); o; o = o->transform().parent()) {
      if (o->isDestroyed() || !o->activeInHierarchy()) continue;
      for (const auto& c : o->components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && !rb->isDestroyed() && rb->body_) return rb;
    }
    return nullptr;
  }

  void destroyFixtures(Collider2D& c) {
    if (c.host_)
      for (b2Fixture* f : c.fixtures_) c.host_->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.hostRigidbody_) refreshMass(*c.hostRigidbody_);
  }

  void detach(Collider2D& c) {
    destroyFixtures(c);
    if (c.ownsHost_ && c.host_) world.DestroyBody(c.host_);
    c.host_ = nullptr;
    c.hostRigidbody_ = nullptr;
    c.ownsHost_ = false;
  }

  void attach(Collider2D& c, Rigidbody2D* rb) {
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

  void resolveHosts() {
    std::uint64_t version = engine.structureVersion();
    if (!hostsDirty && version == resolvedVersion) return;
    hostsDirty = false;
    resolvedVersion = version;
    for (Collider2D* c : liveColliders()) {
      if (!c) continue;  // removed during this pass
      Rigidbody2D* rb = bodyFor(*c);
      if (c->host_ && rb == c->hostRigidbody_) continue;
      detach(*c);
      attach(*c, rb);
    }
  }

  // --- Bodies.
  void refreshMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float mass = std::max(rb.mass, 1e-4f);
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body->SetMassData(&data);
  }

  void applyEditorValues(Rigidbody2D& rb) {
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
    if (rb.freezeRotation != rb.appliedFreezeRotation_) body->SetFixedRotation(rb.appliedFreezeRotation_ = rb.freezeRotation);
    if (rb.simulated != rb.appliedSimulated_) body->SetEnabled(rb.appliedSimulated_ = rb.simulated);
  }

  // Code that moved the object moves the body. With the transform's counts as they were at
  // the last compare (or write back), the pose is the one written: nothing to read.
  void followTransform(Rigidbody2D& rb) {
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

  void writeBack(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) return;
    Transform& t = rb.gameObject().transform();
    const Vec2 p = fromB2(body->GetPosition());
    const float r = body->GetAngle() * kRadToDeg;
    t.setPoseFromBody(p, r);
    if (!t.parent()) {
      rb.writtenPosition_ = p;
      rb.writtenRotation_ = r;
      return;
    }
    // Read back: under a parent the round trip through the local values may round.
    rb.writtenPosition_ = t.position().xy();
    rb.writtenRotation_ = t.rotation();
  }

  // --- Shapes.
  ShapeFrame frameOf(const Collider2D& c) const {
    if (c.hostRigidbody_) return relativeFrame(c.hostRigidbody_->gameObject(), c.gameObject());
    Vec3 s = worldScaleOf(c.gameObject().transform());
    return ShapeFrame{{}, 0, {s.x, s.y}};
  }

  // Whether the collider's object may have moved, turned or scaled since the last sync. A
  // collider on a body is shaped in the body's frame, which the body's own moves leave as it
  // is (and a body between the collider and its host would be the host).
  static bool mayHaveMoved(Collider2D& c) {
    const Transform::Counts now = c.gameObject().transform().counts();
    const bool same = c.seenCounts_ && (c.hostRigidbody_ ? c.seenCounts_->changes == now.changes : *c.seenCounts_ == now);
    c.seenCounts_ = now;
    return !same;
  }

  void followTransform(Collider2D& c) {
    if (!c.ownsHost_) return;
    const Transform& t = c.gameObject().transform();
    b2Vec2 p = toB2(worldPositionOf(t));
    float angle = worldRotationOf(t) * kDegToRad;
    if (p == c.host_->GetPosition() && angle == c.host_->GetAngle()) return;
    c.host_->SetTransform(p, angle);
  }

  static bool sameKinds(const Collider2D& c, const std::vector<ShapeBuilder::Shape>& shapes) {
    if (c.fixtures_.size() != shapes.size()) return false;
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (c.fixtures_[i]->GetType() != shapes[i].type) return false;
    return true;
  }

  static void overwrite(b2Shape* target, const ShapeBuilder::Shape& s) {
    switch (s.type) {
      case b2Shape::e_circle: *static_cast<b2CircleShape*>(target) = s.circle; break;
      case b2Shape::e_edge: *static_cast<b2EdgeShape*>(target) = s.edge; break;
      default: *static_cast<b2PolygonShape*>(target) = s.polygon; break;
    }
  }

  // The shapes, rebuilt when the collider's frame or its editor values changed, or when it has
  // none yet.
  void syncShapes(Collider2D& c, bool reshaped) {
    ShapeFrame frame = frameOf(c);
    bool moved = !(frame.position == c.framePosition_ && frame.rotation == c.frameRotation_ && frame.scale == c.frameScale_);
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

  void syncMaterial(Collider2D& c) {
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
  void sync() {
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

  // --- Move-to-rotation: turned by a velocity over the step, then set exactly.
  std::vector<std::pair<Rigidbody2D*, float>> turning;

  void startTurns(float dt) {
    turning.clear();
    if (!turnsPending) return;
    for (Rigidbody2D* rb : bodies) {
      if (!rb->pendingRotation_) continue;
      b2Body* body = rb->body_;
      if (body->GetType() != b2_staticBody) {
        turning.emplace_back(rb, body->GetAngularVelocity());
        body->SetAngularVelocity((*rb->pendingRotation_ * kDegToRad - body->GetAngle()) / dt);
        body->SetAwake(true);
      }
    }
  }

  void finishTurns() {
    for (auto [rb, savedAngularVelocity] : turning) {
      b2Body* body = rb->body_;
      body->SetTransform(body->GetPosition(), *rb->pendingRotation_ * kDegToRad);
      body->SetAngularVelocity(savedAngularVelocity);
    }
  }

  // Box2D updates no contact between two bodies that are both asleep or static, so a shape
  // that appears or grows over a resting body must wake it to be felt on the next step.
  void wakeOverlapped(const Collider2D& c) {
    for (b2Fixture* f : c.fixtures_)
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        WakeQuery query(f, child);
        world.QueryAABB(&query, f->GetAABB(child));
      }
  }

  // --- Trigger overlaps between bodies that are not dynamic.
  void updateOverlaps() {
    if (kinematicBodies == 0 && overlaps.empty()) return;
    freshOverlaps.clear();
    for (Rigidbody2D* rb : bodies) {
      b2Body* body = rb->body_;
      if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
      for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        OverlapQuery query(f, freshOverlaps);
        world.QueryAABB(&query, f->GetAABB(0));
      }
    }
    std::sort(freshOverlaps.begin(), freshOverlaps.end());
    freshOverlaps.erase(std::unique(freshOverlaps.begin(), freshOverlaps.end()), freshOverlaps.end());
    auto now = freshOverlaps.begin();
    auto before = overlaps.begin();
    while (now != freshOverlaps.end() || before != overlaps.end()) {
      if (before == overlaps.end() || (now != freshOverlaps.end() && *now < *before)) queueOverlap(*now++, true);
      else if (now == freshOverlaps.end() || *before < *now) queueOverlap(*before++, false);
      else { ++now; ++before; }
    }
    overlaps.swap(freshOverlaps);
  }

  void forgetOverlaps(const Collider2D& c) {
    for (std::size_t i = 0; i < overlaps.size();) {
      if (overlaps[i].a == &c || overlaps[i].b == &c) {
        queueOverlap(overlaps[i], false);
        overlaps.erase(overlaps.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }

  // --- Reports.
  static bool canReceive(const GameObject& o) { return o.isLive() && !o.isDestroyed() && o.activeInHierarchy(); }

  template <class Call>
  static void toComponents(GameObject& o, Call call) {
    // By index: a callback may add components.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
      Component* c = o.components()[i].get();
      if (!c->isDestroyed() && canReceive(o)) call(*c);
    }
  }

  static void deliverSide(const ContactEvent& ev, bool sideA) {
    Collider2D* self = sideA ? ev.a : ev.b;
    Collider2D* other = sideA ? ev.b : ev.a;
    Rigidbody2D* selfBody = sideA ? ev.bodyA : ev.bodyB;
    Rigidbody2D* otherBody = sideA ? ev.bodyB : ev.bodyA;
    GameObject& selfObject = self->gameObject();
    GameObject* bodyObject = selfBody ? &selfBody->gameObject() : nullptr;
    if (bodyObject == &selfObject) bodyObject = nullptr;
    auto deliverTo = [&](GameObject& receiver) {
      if (!canReceive(receiver)) return;
      if (ev.trigger) {
        toComponents(receiver, [&](Component& c) {
          if (ev.begin) c.OnTriggerEnter2D(*other);
          else c.OnTriggerExit2D(*other);
        });
        return;
      }
      Collision2D collision;
      collision.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
      collision.collider = other;
      collision.otherCollider = self;
      collision.rigidbody = otherBody;
      collision.otherRigidbody = selfBody;
      collision.relativeVelocity = sideA ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
      collision.contactCount = ev.pointCount;
      for (int i = 0; i < ev.pointCount; ++i) {
        ContactPoint2D p = ev.points[static_cast<std::size_t>(i)];
        if (sideA) p.normal = -p.normal;  // from the other collider towards this one
        p.collider = other;
        p.otherCollider = self;
        collision.contacts[static_cast<std::size_t>(i)] = p;
      }
      toComponents(receiver, [&](Component& c) {
        if (ev.begin) c.OnCollisionEnter2D(collision);
        else c.OnCollisionExit2D(collision);
      });
    };
    deliverTo(selfObject);
    if (bodyObject) deliverTo(*bodyObject);
  }

  void report() {
    reporting.swap(pending);
    for (const ContactEvent& ev : reporting) {
      deliverSide(ev, true);
      deliverSide(ev, false);
    }
    reporting.clear();
  }
};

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
  def.linearVelocity = toB2(rb.storedVelocity_);
  def.angularVelocity = rb.storedAngularVelocity_ * kDegToRad;
  def.linearDamping = rb.linearDrag;
  def.angularDamping = rb.angularDrag;
  def.gravityScale = rb.gravityScale;
  def.fixedRotation = rb.freezeRotation;
  def.enabled = rb.simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = impl_->world.CreateBody(&def);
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
  rb.storedVelocity_ = fromB2(rb.body_->GetLinearVelocity());
  rb.storedAngularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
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
  w.colliders[c.worldSlot_] = nullptr;
  ++w.colliderHoles;
}

Bounds2D PhysicsWorld::boundsOf(const Collider2D& c) {
  const Transform& t = c.gameObject().transform();
  Vec3 s = t.lossyScale();
  ShapeBuilder& b = impl_->builder;
  b.begin(ShapeFrame{t.position().xy(), t.rotation(), {s.x, s.y}});
  c.buildShapes(b);
  if (b.shapes().empty()) return Bounds2D{t.position().xy(), {}};
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  for (std::size_t i = 0; i < b.shapes().size(); ++i) {
    b2AABB piece;
    b.shapes()[i].get().ComputeAABB(&piece, identity, 0);
    if (i == 0) box = piece;
    else box.Combine(piece);
  }
  // Box2D pads polygons by their skin; the bounds are the outline's.
  if (b.shapes().size() == 1 && b.shapes()[0].type == b2Shape::e_polygon) {
    float skin = b.shapes()[0].polygon.m_radius;
    box.lowerBound += b2Vec2(skin, skin);
    box.upperBound -= b2Vec2(skin, skin);
  }
  return Bounds2D{fromB2(box.GetCenter()), fromB2(box.GetExtents())};
}

bool PhysicsWorld::isTouching(const Collider2D& a, const Collider2D& b) const {
  if (!a.isActiveAndEnabled() || !b.isActiveAndEnabled() || a.fixtures_.empty() || b.fixtures_.empty()) return false;
  for (const b2ContactEdge* e = a.host_->GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    const Collider2D* x = colliderOf(c->GetFixtureA());
    const Collider2D* y = colliderOf(c->GetFixtureB());
    if ((x == &a && y == &b) || (x == &b && y == &a)) return true;
  }
  for (const OverlapPair& p : impl_->overlaps)
    if ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) return true;
  return false;
}

bool PhysicsWorld::overlapPoint(const Collider2D& c, Vec2 point) {
  impl_->sync();
  for (const b2Fixture* f : c.fixtures_)
    if (f->TestPoint(toB2(point))) return true;
  return false;
}

int PhysicsWorld::contactsOf(const Rigidbody2D& rb, std::span<ContactPoint2D> out, bool includeTriggers) const {
  if (!rb.body_) return 0;
  int n = 0;
  auto add = [&](const ContactPoint2D& p) {
    if (n < static_cast<int>(out.size())) out[static_cast<std::size_t>(n++)] = p;
  };
  for (const b2ContactEdge* e = rb.body_->GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    bool mineIsA = c->GetFixtureA()->GetBody() == rb.body_;
    Collider2D* mine = colliderOf(mineIsA ? c->GetFixtureA() : c->GetFixtureB());
    Collider2D* theirs = colliderOf(mineIsA ? c->GetFixtureB() : c->GetFixtureA());
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) {
      if (includeTriggers) add(ContactPoint2D{rb.position(), {}, 0, theirs, mine});
      continue;
    }
    b2WorldManifold manifold;
    c->GetWorldManifold(&manifold);
    Vec2 normal = fromB2(manifold.normal);
    if (mineIsA) normal = -normal;
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      add(ContactPoint2D{fromB2(manifold.points[i]), normal, manifold.separations[i], theirs, mine});
  }
  if (includeTriggers)
    for (const OverlapPair& p : impl_->overlaps) {
      if (p.a->hostRigidbody_ == &rb) add(ContactPoint2D{rb.position(), {}, 0, p.b, p.a});
      else if (p.b->hostRigidbody_ == &rb) add(ContactPoint2D{rb.position(), {}, 0, p.a, p.b});
    }
  return n;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  Impl& w = *impl_;
  RaycastHit2D hit;
  Vec2 dir = direction.normalized();
  if (dir == Vec2{}) return hit;
  if (!(distance <= Physics2D::kUnlimitedDistance)) distance = Physics2D::kUnlimitedDistance;
  if (distance <= 0) return hit;
  w.sync();
  const b2Vec2 from = toB2(origin);
  if (queriesStartInColliders_) {
    PointInsideQuery inside(from, layerMask);
    b2AABB box;
    box.lowerBound = from - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = from + b2Vec2(b2_linearSlop, b2_linearSlop);
    w.world.QueryAABB(&inside, box);
    if (inside.inside) {
      hit.collider = inside.inside;
      hit.point = origin;
      hit.normal = -dir;
      return hit;
    }
  }
  RayQuery ray(from, layerMask, !queriesStartInColliders_);
  w.world.RayCast(&ray, from, toB2(origin + dir * distance));
  if (!ray.fixture) return hit;
  hit.collider = colliderOf(ray.fixture);
  hit.point = fromB2(ray.point);
  hit.normal = fromB2(ray.normal);
  hit.fraction = ray.fraction;
  hit.distance = ray.fraction * distance;
  return hit;
}

}  // namespace eng
