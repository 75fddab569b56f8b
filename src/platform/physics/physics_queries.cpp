/*
 * Answers questions about the physics world on demand, from different sources. boundsOf builds the
 * collider's shapes anew from its transform; overlapPoint and raycast call sync first, so moves
 * and edits made by code count at once; isTouching and contactsOf read Box2D's contact lists and
 * the overlaps list as they stand, without a sync. raycast works in two stages, an optional point
 * test for a collider around the origin and then the ray itself, and seenByQueries filters both.
 */
#include <box2d/b2_distance.h>

#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world_impl.h"

namespace eng {

namespace {

// Each query keeps its state in its own callback object on the caller's stack, as Box2D's
// own world queries do, so one query never disturbs another.

// Whether ray casts and point queries see the fixture: solid, simulated, on a layer of the mask.
bool seenByQueries(const b2Fixture* f, int layerMask) {
  const Collider2D* c = colliderOf(f);
  // The & 31 keeps the shift within 32 bits, so layer 33 counts as layer 1. Layer 2 gives the bit
  // value 4, which kDefaultRaycastLayers, ~4, leaves out.
  return c && !f->IsSensor() && f->GetBody()->IsEnabled() &&
         ((1u << (c->gameObject().layer & 31)) & static_cast<unsigned>(layerMask));
}

// The collider with the lowest id whose shape holds the point.
struct PointInsideQuery : b2QueryCallback {
  PointInsideQuery(b2Vec2 where, int mask) : point(where), layerMask(mask) {}
  b2Vec2 point;
  int layerMask;
  Collider2D* inside = nullptr;
  bool ReportFixture(b2Fixture* f) override {
    if (!seenByQueries(f, layerMask) || !f->TestPoint(point)) return true;
    Collider2D* c = colliderOf(f);
    // The search goes on after a match, so that the lowest id wins whatever order Box2D visits the
    // fixtures in.
    if (!inside || c->instanceId() < inside->instanceId()) inside = c;
    return true;
  }
};

// The nearest solid fixture along a ray.
struct RayQuery : b2RayCastCallback {
  RayQuery(b2Vec2 from, int mask, bool skipAtOrigin)
      : origin(from), layerMask(mask), skipShapesAtOrigin(skipAtOrigin) {}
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
    // Box2D cuts the ray to the returned fraction, while -1 above ignores a fixture. Hits arrive
    // in no set order: after one at 0.6 only nearer ones are reported, so the last one stored is
    // the nearest.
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
      // Zero marks the cache as empty; b2Distance would otherwise start from uninitialized values.
      cache.count = 0;
      b2DistanceOutput output;
      b2Distance(&output, &cache, &input);
      if (output.distance <= b2_linearSlop) return true;
    }
    return false;
  }
};

}  // namespace

Bounds2D PhysicsWorld::boundsOf(const Collider2D& c) {
  const Transform& t = c.gameObject().transform();
  Vec3 s = t.lossyScale();
  ShapeBuilder& b = impl_->builder;
  // The frame is the object's world pose, so the shapes come out in world coordinates and an
  // identity transform suffices below.
  b.begin(ShapeFrame{t.position().xy(), t.rotation(), {s.x, s.y}});
  c.buildShapes(b);
  if (b.shapes().empty()) return Bounds2D{t.position().xy(), {}};
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  for (std::size_t i = 0; i < b.shapes().size(); ++i) {
    b2AABB piece;
    b.shapes()[i].get().ComputeAABB(&piece, identity, 0);
    if (i == 0)
      box = piece;
    else
      box.Combine(piece);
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
  // Pairs without a dynamic body have no Box2D contact and are found here.
  for (const OverlapPair& p : impl_->overlaps)
    if ((p.a == &a && p.b == &b) || (p.a == &b && p.b == &a)) return true;
  return false;
}

bool PhysicsWorld::overlapPoint(const Collider2D& c, Vec2 point) {
  impl_->sync();
  // Layers and triggers make no difference here, unlike in raycast; a collider without fixtures
  // holds no point.
  for (const b2Fixture* f : c.fixtures_)
    if (f->TestPoint(toB2(point))) return true;
  return false;
}

int PhysicsWorld::contactsOf(const Rigidbody2D& rb, std::span<ContactPoint2D> out, bool includeTriggers) const {
  if (!rb.body_) return 0;
  int n = 0;
  auto add = [&](const ContactPoint2D& p) {
    // Points beyond the span are dropped: with room for 2, a third is lost and the result is 2.
    if (n < static_cast<int>(out.size())) out[static_cast<std::size_t>(n++)] = p;
  };
  for (const b2ContactEdge* e = rb.body_->GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    bool mineIsA = c->GetFixtureA()->GetBody() == rb.body_;
    Collider2D* mine = colliderOf(mineIsA ? c->GetFixtureA() : c->GetFixtureB());
    Collider2D* theirs = colliderOf(mineIsA ? c->GetFixtureB() : c->GetFixtureA());
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) {
      // A sensor contact has no manifold, so the body's position stands in for the point and the
      // normal is zero.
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
      // A pair is stored with the lower id first, so rb's collider may be on either side.
      if (p.a->hostRigidbody_ == &rb)
        add(ContactPoint2D{rb.position(), {}, 0, p.b, p.a});
      else if (p.b->hostRigidbody_ == &rb)
        add(ContactPoint2D{rb.position(), {}, 0, p.a, p.b});
    }
  return n;
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  Impl& w = *impl_;
  RaycastHit2D hit;
  Vec2 dir = direction.normalized();
  if (dir == Vec2{}) return hit;
  // Negated so that NaN, like infinity, becomes the limit, because the ray needs a finite end
  // point.
  if (!(distance <= Physics2D::kUnlimitedDistance)) distance = Physics2D::kUnlimitedDistance;
  if (distance <= 0) return hit;
  w.sync();
  const b2Vec2 from = toB2(origin);
  if (queriesStartInColliders_) {
    // Box2D's ray cast passes over polygons and circles around its origin, so those are looked for
    // first. The small box only picks candidates; TestPoint decides.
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
  // dir has length 1, so the fraction scales to world units: 0.25 of a ray of 1000 is 250.
  hit.distance = ray.fraction * distance;
  return hit;
}
}  // namespace eng
