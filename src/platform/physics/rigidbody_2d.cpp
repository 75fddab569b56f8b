/*
 * Gives callers one view of a rigid body whether or not Box2D holds one at the moment. Enabling
 * creates the Box2D body and disabling destroys it; in between, reads go to Box2D, and otherwise
 * to the stored velocities or the transform. Angles are degrees here and radians in Box2D, so they
 * are converted at each crossing.
 */
#include "platform/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>

#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"
#include "platform/physics/physics_world.h"

namespace eng {

ENG_KIND(Rigidbody2D) {
  k.field("bodyType", &Rigidbody2D::bodyType);
  k.field("mass", &Rigidbody2D::mass);
  k.field("linearDrag", &Rigidbody2D::linearDrag);
  k.field("angularDrag", &Rigidbody2D::angularDrag);
  k.field("gravityScale", &Rigidbody2D::gravityScale);
  k.field("freezeRotation", &Rigidbody2D::freezeRotation);
  k.field("simulated", &Rigidbody2D::simulated);
}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() { Engine::current().physics().addBody(*this); }
void Rigidbody2D::OnDisable() { Engine::current().physics().removeBody(*this); }
void Rigidbody2D::onDestroyRequested() {
  if (body_) Engine::current().physics().removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return storedVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  storedVelocity_ = v;
  // Tests the type Box2D holds now, since bodyType may have been edited after the last step.
  if (!body_ || body_->GetType() == b2_staticBody) return;
  body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : storedAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  storedAngularVelocity_ = degreesPerSecond;
  if (!body_ || body_->GetType() == b2_staticBody) return;
  body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

void Rigidbody2D::setRotation(float degrees) {
  transform().setRotation(degrees);
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  // Records the new angle as already written, so the next sync does not take it for a move made by
  // other code.
  writtenRotation_ = transform().rotation();
}

void Rigidbody2D::moveRotation(float degrees) {
  // Only the target is kept until the step, so the last call wins: 90 and then 45 turns the body
  // to 45. Without a body there is no step to wait for.
  if (body_)
    pendingRotation_ = degrees;
  else
    transform().setRotation(degrees);
}

void Rigidbody2D::addForce(Vec2 force) {
  // The true wakes a sleeping body, which would otherwise ignore the force. Box2D clears forces
  // after a step by default, so a steady push needs a call before each one.
  if (body_ && body_->GetType() == b2_dynamicBody) body_->ApplyForceToCenter({force.x, force.y}, true);
}

int Rigidbody2D::getContacts(std::span<ContactPoint2D> out, bool includeTriggers) const {
  return Engine::current().physics().contactsOf(*this, out, includeTriggers);
}

}  // namespace eng
