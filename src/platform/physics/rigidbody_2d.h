#pragma once
// A 2D rigid body over a Box2D body. Editor values are plain fields; a change to them takes
// effect at the next physics step. Velocity, rotation and contacts are read from the world.
#include <optional>
#include <span>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/transform.h"
#include "platform/physics/contact_point_2d.h"

class b2Body;

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr bool named = true;
  static constexpr std::array<const char*, 3> names{"Dynamic", "Kinematic", "Static"};
};

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;  // kilograms, whatever the size of the colliders
  float linearDrag = 0;
  float angularDrag = 0.05f;
  float gravityScale = 1;
  bool freezeRotation = false;
  // Off: the body and its colliders leave the simulation (contacts end, queries miss them).
  bool simulated = true;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void setKinematic(bool kinematic) { bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  Vec2 position() const;
  float rotation() const;  // degrees
  void setRotation(float degrees);
  // The body's angle equals the target after the next step; moving the object later in the
  // same step does not cancel it.
  void moveRotation(float degrees);
  void addForce(Vec2 force);

  // The touching solid contacts after the last step, one entry a contact point; with
  // includeTriggers, trigger overlaps too (one entry each, at the body's position).
  // Returns how many were written.
  int getContacts(std::span<ContactPoint2D> out, bool includeTriggers = false) const;

  void OnEnable() override;
  void OnDisable() override;
  void onDestroyRequested() override;

 private:
  friend class PhysicsWorld;
  b2Body* body_ = nullptr;
  // What was last applied to the Box2D body, to see editor changes and code moves.
  RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
  float appliedMass_ = -1, appliedLinearDrag_ = -1, appliedAngularDrag_ = -1, appliedGravityScale_ = -1;
  bool appliedFreezeRotation_ = false, appliedSimulated_ = true;
  // The transform's counts when its pose was last compared with the written one; none: compare.
  std::optional<Transform::Counts> seenCounts_;
  std::optional<float> pendingRotation_;
  Vec2 writtenPosition_;
  float writtenRotation_ = 0;
  // Kept while the object is inactive, so a velocity set then is not lost.
  Vec2 storedVelocity_;
  float storedAngularVelocity_ = 0;
};

}  // namespace eng
