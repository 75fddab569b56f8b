#include "shot_end.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "level/player_collider.h"
#include "level/player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/scene_file.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace solver {

namespace {

// The creature counts as still below these; other objects when they moved less in a frame.
constexpr double kStillSpeed = 0.05;  // units a second
constexpr double kStillSpin = 5;      // degrees a second
constexpr double kStillStep = 1e-3;   // units a frame
constexpr double kStillTurn = 0.05;   // degrees a frame
// A crate on a crate on a moving platform: three layers under the creature are enough.
constexpr int kCarryDepth = 3;
constexpr double kSideNormal = 0.7;  // |normal.x| of a contact on the creature's side

std::vector<eng::ContactPoint2D> contactsOf(const eng::Rigidbody2D& body) {
  std::array<eng::ContactPoint2D, 32> points{};
  const int n = body.getContacts(points);
  return {points.begin(), points.begin() + n};
}

// The objects that touch the creature or carry what touches it, with their ancestors (moving
// a parent moves its colliders).
std::vector<const eng::GameObject*> touchingOrCarrying(const eng::Rigidbody2D& creature) {
  std::vector<const eng::GameObject*> objects;
  std::vector<const eng::Rigidbody2D*> bodies{&creature}, next;
  auto add = [&objects](const eng::GameObject* o) {
    for (; o; o = o->transform().parent())
      if (std::find(objects.begin(), objects.end(), o) == objects.end()) objects.push_back(o);
  };
  for (int depth = 0; depth < kCarryDepth && !bodies.empty(); ++depth, bodies.swap(next)) {
    next.clear();
    for (const eng::Rigidbody2D* body : bodies)
      for (const eng::ContactPoint2D& p : contactsOf(*body)) {
        if (!p.collider || &p.collider->gameObject() == &creature.gameObject()) continue;
        const bool known = std::find(objects.begin(), objects.end(), &p.collider->gameObject()) != objects.end();
        add(&p.collider->gameObject());
        // What carries a loose body carries the creature too.
        const eng::Rigidbody2D* carrier = p.collider->attachedRigidbody();
        if (!known && carrier && carrier != &creature && carrier->bodyType == eng::RigidbodyType2D::Dynamic)
          next.push_back(carrier);
      }
  }
  return objects;
}

}  // namespace

bool ShotEnd::stillAndSettled(eng::Engine& engine) {
  const eng::Rigidbody2D* body = collider_.playerRigb.get();
  if (!body) return true;
  bool still = std::hypot(body->velocity().x, body->velocity().y) < kStillSpeed &&
               std::abs(body->angularVelocity()) < kStillSpin;
  std::unordered_map<const eng::GameObject*, Pose> poses;
  for (const eng::GameObject* o : touchingOrCarrying(*body)) {
    const Pose now{o->transform().position(), o->transform().rotation()};
    poses.emplace(o, now);
    if (auto it = lastPoses_.find(o); it != lastPoses_.end()) {
      const eng::Vec3 d = now.position - it->second.position;
      if (std::hypot(d.x, d.y) > kStillStep || std::abs(now.rotation - it->second.rotation) > kStillTurn) still = false;
    }
    if (engine.hasPendingWork(*o)) still = false;
  }
  lastPoses_ = std::move(poses);
  return still;
}

bool ShotEnd::restedAfter(eng::Engine& engine) {
  const bool ready = !controller_.inAir && !controller_.isShootBlocked && controller_.isGrounded;
  // The poses are tracked every frame, so the first still frame compares with the last one.
  const bool still = stillAndSettled(engine);
  restFrames_ = ready && still ? restFrames_ + 1 : 0;
  return restFrames_ >= kRestFrames;
}

std::vector<WallContact> ShotEnd::wallsTouched() const {
  std::vector<WallContact> walls;
  const eng::Rigidbody2D* body = collider_.playerRigb.get();
  if (!body) return walls;
  for (const eng::ContactPoint2D& p : contactsOf(*body)) {
    if (!p.collider || std::abs(p.normal.x) < kSideNormal) continue;
    const double height = p.collider->bounds().size().y;
    if (height <= kWallHeight) continue;
    const std::string path = eng::objectPath(p.collider->gameObject());
    bool seen = false;
    for (const WallContact& w : walls) seen = seen || w.wall == path;
    if (!seen) walls.push_back({path, height});
  }
  return walls;
}

}  // namespace solver
