#pragma once
// What a component learns about a solid contact that began or ended, from its own side.
//
// The pointers are valid for the duration of the callback. The other side may already be
// destroyed (isDestroyed() is true) and is still readable then; keep a Ref to hold on to it.
#include <array>

#include "platform/core/math.h"
#include "platform/physics/contact_point_2d.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Collision2D {
  static constexpr int kMaxContacts = 2;

  // The object of the other collider's body, or the other collider's own object when it
  // has no body.
  GameObject* gameObject = nullptr;
  Collider2D* collider = nullptr;         // the other collider
  Collider2D* otherCollider = nullptr;    // this side's collider
  Rigidbody2D* rigidbody = nullptr;       // the other collider's body; none for a plain collider
  Rigidbody2D* otherRigidbody = nullptr;  // this side's body
  Vec2 relativeVelocity;                  // the other body's velocity minus this one's
  // Points of a beginning contact; an ending contact has none.
  std::array<ContactPoint2D, kMaxContacts> contacts{};
  int contactCount = 0;

  const ContactPoint2D& getContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
};

}  // namespace eng
