/*
 * Turns Box2D's contact callbacks and the engine's own overlap changes into component callbacks.
 * queueContact and queueOverlap append events to pending, with fill adding both sides and what
 * keeps them readable; report then hands each event to deliverSide once per side, which reaches
 * the collider's object and its body's object through toComponents. Events wait in pending until
 * report runs, so their velocities and points describe the moment they were queued, not the moment
 * of delivery.
 */
#include <algorithm>

#include "platform/physics/physics_world_impl.h"

// Contacts that begin or end are queued while Box2D steps (its world is locked inside its
// callbacks), one report per pair of colliders, and delivered to both sides after the step.

namespace eng {

namespace {

template <class Call>
void toComponents(GameObject& o, Call call) {
  // By index: a callback may add components.
  for (std::size_t i = 0; i < o.components().size(); ++i) {
    Component* c = o.components()[i].get();
    // Tested before each call, since an earlier callback may have destroyed the component or
    // changed its object.
    if (!c->isDestroyed() && canReceive(o)) call(*c);
  }
}

}  // namespace

// One report per pair of colliders, however many fixtures each has.
bool PhysicsWorld::Impl::otherTouchingContact(const b2Contact* except, const Collider2D* a, const Collider2D* b) {
  // A contact is listed on both of its bodies, so one list is enough. When two pieces of a polygon
  // land on a floor, the second begin is dropped because the first still touches; when they lift,
  // only the last end gets through.
  for (const b2ContactEdge* e = except->GetFixtureA()->GetBody()->GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    if (c == except || !c->IsTouching()) continue;
    const Collider2D* x = colliderOf(c->GetFixtureA());
    const Collider2D* y = colliderOf(c->GetFixtureB());
    if ((x == a && y == b) || (x == b && y == a)) return true;
  }
  return false;
}

void PhysicsWorld::Impl::queueContact(b2Contact* contact, bool begin) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider2D* a = colliderOf(fa);
  Collider2D* b = colliderOf(fb);
  if (!a || !b || otherTouchingContact(contact, a, b)) return;
  ContactEvent& ev = pending.emplace_back();
  ev.begin = begin;
  ev.trigger = fa->IsSensor() || fb->IsSensor();
  fill(ev, a, b);
  // Read inside the callback, because the solver may change the velocities before delivery.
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

void PhysicsWorld::Impl::fill(ContactEvent& ev, Collider2D* a, Collider2D* b) {
  ev.a = a;
  ev.b = b;
  ev.bodyA = a->hostRigidbody_;
  ev.bodyB = b->hostRigidbody_;
  ev.kept = {keep(a),
             keep(b),
             keep(&a->gameObject()),
             keep(&b->gameObject()),
             keep(ev.bodyA),
             keep(ev.bodyB),
             keep(ev.bodyA ? &ev.bodyA->gameObject() : nullptr),
             keep(ev.bodyB ? &ev.bodyB->gameObject() : nullptr)};
}

void PhysicsWorld::Impl::queueOverlap(const OverlapPair& pair, bool begin) {
  ContactEvent& ev = pending.emplace_back();
  ev.begin = begin;
  ev.trigger = true;
  fill(ev, pair.a, pair.b);
}

void PhysicsWorld::Impl::deliverSide(const ContactEvent& ev, bool sideA) {
  Collider2D* self = sideA ? ev.a : ev.b;
  Collider2D* other = sideA ? ev.b : ev.a;
  Rigidbody2D* selfBody = sideA ? ev.bodyA : ev.bodyB;
  Rigidbody2D* otherBody = sideA ? ev.bodyB : ev.bodyA;
  GameObject& selfObject = self->gameObject();
  GameObject* bodyObject = selfBody ? &selfBody->gameObject() : nullptr;
  // A collider on its body's own object would otherwise be told twice.
  if (bodyObject == &selfObject) bodyObject = nullptr;
  auto deliverTo = [&](GameObject& receiver) {
    if (!canReceive(receiver)) return;
    if (ev.trigger) {
      toComponents(receiver, [&](Component& c) {
        if (ev.begin)
          c.OnTriggerEnter2D(*other);
        else
          c.OnTriggerExit2D(*other);
      });
      return;
    }
    Collision2D collision;
    collision.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = otherBody;
    collision.otherRigidbody = selfBody;
    // With A moving at (3, 0) and B at (1, 0), side A gets (-2, 0) and side B gets (2, 0).
    collision.relativeVelocity = sideA ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
    collision.contactCount = ev.pointCount;
    for (int i = 0; i < ev.pointCount; ++i) {
      ContactPoint2D p = ev.points[static_cast<std::size_t>(i)];
      // Box2D's normal points from A to B, which is already right for side B.
      if (sideA) p.normal = -p.normal;  // from the other collider towards this one
      p.collider = other;
      p.otherCollider = self;
      collision.contacts[static_cast<std::size_t>(i)] = p;
    }
    toComponents(receiver, [&](Component& c) {
      if (ev.begin)
        c.OnCollisionEnter2D(collision);
      else
        c.OnCollisionExit2D(collision);
    });
  };
  deliverTo(selfObject);
  if (bodyObject) deliverTo(*bodyObject);
}

void PhysicsWorld::Impl::report() {
  // Callbacks may queue new events; after the swap those go to pending and wait for the next
  // report, leaving this loop's list alone.
  reporting.swap(pending);
  for (const ContactEvent& ev : reporting) {
    deliverSide(ev, true);
    deliverSide(ev, false);
  }
  reporting.clear();
}

}  // namespace eng
