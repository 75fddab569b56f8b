#include <algorithm>

#include "platform/physics/physics_world_impl.h"

// Box2D makes no contact between two bodies that are not dynamic, yet a kinematic body
// crossing a static trigger must be reported: the engine tests those overlaps itself.

namespace eng {

namespace {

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

}  // namespace

void PhysicsWorld::Impl::updateOverlaps() {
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
    if (before == overlaps.end() || (now != freshOverlaps.end() && *now < *before))
      queueOverlap(*now++, true);
    else if (now == freshOverlaps.end() || *before < *now)
      queueOverlap(*before++, false);
    else {
      ++now;
      ++before;
    }
  }
  overlaps.swap(freshOverlaps);
}

void PhysicsWorld::Impl::forgetOverlaps(const Collider2D& c) {
  for (std::size_t i = 0; i < overlaps.size();) {
    if (overlaps[i].a == &c || overlaps[i].b == &c) {
      queueOverlap(overlaps[i], false);
      overlaps.erase(overlaps.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace eng
