#pragma once
// The 2D physics world over Box2D, owned by the engine.
//
// Box2D forbids changing the world inside its callbacks, so contacts that begin or end
// during a step are queued and reported after it; ends caused between steps (a collider
// disabled, an object deactivated or destroyed, a body switched off) are queued too and
// reported with the next step's reports. Each report keeps both sides' memory alive until
// it has been delivered, so a destroyed other side is still readable in the callback.
#include <memory>
#include <span>

#include "platform/core/math.h"
#include "platform/physics/bounds_2d.h"
#include "platform/physics/contact_point_2d.h"
#include "platform/physics/raycast_hit_2d.h"

namespace eng {

class Engine;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One physics step, called by the engine after every fixed update of the step: moves
  // bodies that code moved, steps Box2D, writes the bodies back into their transforms,
  // then reports the contacts and trigger overlaps that began or ended.
  void step(float seconds);

  Vec2 gravity() const;
  void setGravity(Vec2 g);
  bool queriesStartInColliders() const { return queriesStartInColliders_; }
  void setQueriesStartInColliders(bool on) { queriesStartInColliders_ = on; }
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, int layerMask);

  // --- Used by the body and collider components.
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  Bounds2D boundsOf(const Collider2D& collider);
  bool isTouching(const Collider2D& a, const Collider2D& b) const;
  bool overlapPoint(const Collider2D& collider, Vec2 point);
  int contactsOf(const Rigidbody2D& body, std::span<ContactPoint2D> out, bool includeTriggers) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool queriesStartInColliders_ = true;
};

}  // namespace eng
