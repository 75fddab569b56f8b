#pragma once
// Base of the 2D colliders. A collider belongs to the body on its own object or on its
// nearest ancestor; with none it sits on a hidden static body and counts as having no
// rigid body. Shapes follow the object's scale (x and y) and are resized in place, so a
// growing object keeps its contacts. Editor values take effect at the next physics step.
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/physics/bounds_2d.h"

class b2Body;
class b2Fixture;

namespace eng {

class Rigidbody2D;
class ShapeBuilder;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset;
  float friction = 0.4f;
  float bounciness = 0;
  // Colliders that share a nonzero group never touch each other: no solid contact, no
  // trigger report, isTouching false. 0 touches everything. Groups run from 1 to 32767;
  // other values count as 0.
  int collisionGroup = 0;

  // The body this collider moves with; none when it sits on its own hidden static body.
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the collider's shapes, now.
  Bounds2D bounds() const;
  // Whether the two touch (solid contact or trigger overlap) after the last step; false
  // when either is disabled.
  bool isTouching(const Collider2D& other) const;
  // Whether the point (world) lies inside one of the collider's shapes.
  bool overlapPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void onDestroyRequested() override;

 protected:
  // Adds the collider's shapes in its object's local units (offset included).
  virtual void buildShapes(ShapeBuilder& builder) const = 0;
  // True when the editor values that shape the collider differ from the last call's.
  virtual bool geometryChanged() = 0;

 private:
  friend class PhysicsWorld;
  // What the physics world reads at every step, side by side so that a step reads few lines.
  Rigidbody2D* hostRigidbody_ = nullptr;  // none for the hidden static body
  std::vector<b2Fixture*> fixtures_;
  // The transform's counts when the frame and the hidden body's pose were last compared with
  // it; none (a new host): compare.
  std::optional<Transform::Counts> seenCounts_;
  bool appliedTrigger_ = false;
  float appliedFriction_ = -1, appliedBounciness_ = -1;
  int appliedGroup_ = 0;
  // Read when the collider moved, changed shape or changed body.
  b2Body* host_ = nullptr;  // the body the fixtures are on
  bool ownsHost_ = false;
  Vec2 framePosition_;
  float frameRotation_ = 0;
  Vec2 frameScale_{1, 1};
  bool registered_ = false;
  std::size_t worldSlot_ = 0;  // index in the world's collider list while registered
};

}  // namespace eng
