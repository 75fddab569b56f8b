#pragma once
// The inside of the physics world, shared by the files that implement it, one concern a file:
//   physics_world.cpp     the step, and bodies and colliders coming and going
//   physics_contacts.cpp  Box2D's contact callbacks, and the reports delivered after a step
//   physics_bodies.cpp    host bodies, the bodies' editor values and poses, move-to-rotation
//   physics_shapes.cpp    shapes and materials brought up to date with the objects
//   physics_overlaps.cpp  trigger overlaps the engine tests itself
//   physics_queries.cpp   ray casts, point, bounds and contact queries
// Nothing outside those files includes it.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/physics/shape_builder.h"
#include "platform/physics/shape_frame.h"

namespace eng {

inline constexpr Vec2 kDefaultGravity{0, -9.81f};

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider2D* colliderOf(const b2Fixture* fixture) {
  // Box2D 2.4.1 has no const accessor for the user data.
  auto* f = const_cast<b2Fixture*>(fixture);
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Box2D keeps fixtures with the same negative group index apart.
inline int16 groupIndexOf(const Collider2D& c) {
  return c.collisionGroup > 0 && c.collisionGroup <= 32767 ? static_cast<int16>(-c.collisionGroup) : int16{0};
}

inline bool keptApart(const b2Fixture& a, const b2Fixture& b) {
  const int16 group = a.GetFilterData().groupIndex;
  return group < 0 && group == b.GetFilterData().groupIndex;
}

inline b2BodyType toB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Memory of an engine object, held so that a report can still show it after it was freed.
inline std::shared_ptr<const Object> keep(const Object* object) {
  return object ? object->weak_from_this().lock() : nullptr;
}

// World pose of an object at the top of the tree read straight from its local values: most
// bodies and colliders are such objects, and the sync reads them for every body every step.
inline Vec2 worldPositionOf(const Transform& t) { return t.parent() ? t.position().xy() : t.localPosition().xy(); }
inline float worldRotationOf(const Transform& t) { return t.parent() ? t.rotation() : t.localRotation(); }
inline Vec3 worldScaleOf(const Transform& t) { return t.parent() ? t.lossyScale() : t.localScale(); }

// Where the collider's object sits in the frame of the body's object: the local transforms
// from the body's object down, so the result is exact and does not jitter as the body moves.
inline ShapeFrame relativeFrame(const GameObject& bodyObject, const GameObject& colliderObject) {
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

// Whether an object's components are sent reports.
inline bool canReceive(const GameObject& o) { return o.isLive() && !o.isDestroyed() && o.activeInHierarchy(); }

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
  static bool otherTouchingContact(const b2Contact* except, const Collider2D* a, const Collider2D* b);
  void queueContact(b2Contact* contact, bool begin);
  static void fill(ContactEvent& ev, Collider2D* a, Collider2D* b);
  void queueOverlap(const OverlapPair& pair, bool begin);

  // --- Host bodies.
  Rigidbody2D* bodyFor(const Collider2D& collider) const;
  void destroyFixtures(Collider2D& c);
  void detach(Collider2D& c);
  void attach(Collider2D& c, Rigidbody2D* rb);
  void resolveHosts();

  // --- Bodies.
  void refreshMass(Rigidbody2D& rb);
  void applyEditorValues(Rigidbody2D& rb);
  void followTransform(Rigidbody2D& rb);
  void writeBack(Rigidbody2D& rb);

  // --- Shapes.
  ShapeFrame frameOf(const Collider2D& c) const;
  static bool mayHaveMoved(Collider2D& c);
  void followTransform(Collider2D& c);
  static bool sameKinds(const Collider2D& c, const std::vector<ShapeBuilder::Shape>& shapes);
  static void overwrite(b2Shape* target, const ShapeBuilder::Shape& s);
  void syncShapes(Collider2D& c, bool reshaped);
  void syncMaterial(Collider2D& c);
  void sync();
  void wakeOverlapped(const Collider2D& c);

  // --- Move-to-rotation: turned by a velocity over the step, then set exactly.
  std::vector<std::pair<Rigidbody2D*, float>> turning;
  void startTurns(float dt);
  void finishTurns();

  // --- Trigger overlaps between bodies that are not dynamic.
  void updateOverlaps();
  void forgetOverlaps(const Collider2D& c);

  // --- Reports.
  static void deliverSide(const ContactEvent& ev, bool sideA);
  void report();
};

}  // namespace eng
