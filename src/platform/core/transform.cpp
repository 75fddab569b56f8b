/*
 * Keeps each object's pose relative to its parent and works out world values on demand by climbing
 * to the root; no world pose is stored, so none can go stale. World setters go the other way: they
 * turn the wanted value into the parent's space and store that. Afterwards a counter is raised on
 * the objects whose world pose may have moved, which is how outside readers notice.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace eng {

// One walk up the tree, asking each ancestor once: cost grows with the depth, not with a
// power of it.
Transform::WorldPose Transform::worldPose() const {
  if (!parent_) return {localPosition_, localRotation_, localScale_};
  const WorldPose p = parent_->transform().worldPose();
  // Scale comes first, then rotation, then the offset. With a parent at (10, 0), scale 2, turned
  // 180 degrees, a local (1, 0) becomes (2, 0), then (-2, 0), then (8, 0).
  const Vec2 xy =
      p.position.xy() + eng::rotate({localPosition_.x * p.scale.x, localPosition_.y * p.scale.y}, p.rotation);
  return {{xy.x, xy.y, p.position.z + localPosition_.z},
          p.rotation + localRotation_,
          {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z}};
}

Vec3 Transform::position() const { return worldPose().position; }

float Transform::rotation() const { return worldPose().rotation; }

Vec3 Transform::lossyScale() const { return worldPose().scale; }

Vec2 Transform::transformPoint(Vec2 local) const {
  const WorldPose w = worldPose();
  return w.position.xy() + eng::rotate({local.x * w.scale.x, local.y * w.scale.y}, w.rotation);
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  const WorldPose w = worldPose();
  const Vec3 s = w.scale;
  // Undoes transformPoint in the opposite order: offset, rotation, then scale.
  Vec2 unrotated = eng::rotate(world - w.position.xy(), -w.rotation);
  // A zero scale on an axis collapses it; keep that axis at 0 instead of dividing by 0.
  return {s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f};
}

void Transform::placeAt(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Transform& p = parent_->transform();
  Vec2 xy = p.inverseTransformPoint(world.xy());
  localPosition_ = {xy.x, xy.y, world.z - p.worldPose().position.z};
}

void Transform::turnTo(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees;
}

void Transform::setPosition(Vec3 world) {
  placeAt(world);
  changed();
}

void Transform::setRotation(float worldDegrees) {
  turnTo(worldDegrees);
  changed();
}

// Leaves this object's own counters alone and keeps its world z, since a body knows only x, y and
// an angle.
void Transform::setPoseFromBody(Vec2 worldPosition, float worldRotation) {
  if (!parent_) {
    localPosition_ = {worldPosition.x, worldPosition.y, localPosition_.z};
    localRotation_ = worldRotation;
  } else {
    placeAt({worldPosition.x, worldPosition.y, position().z});
    turnTo(worldRotation);
  }
  if (!children_.empty()) childrenMovedByBody();
}

void Transform::childrenChanged() {
  for (GameObject* c : children_) c->transform_.changed();
}

void Transform::childrenMovedByBody() {
  for (GameObject* c : children_) {
    Transform& t = c->transform_;
    ++t.ancestorBodyMoves_;
    if (!t.children_.empty()) t.childrenMovedByBody();
  }
}

void Transform::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == &owner_) return;
  // Hanging an object below its own descendant would make worldPose() and isChildOf() climb for
  // ever.
  if (parent && parent->transform().isChildOf(owner_)) return;  // no cycles
  // Must be read before the links change, as the pose is derived through the old parent.
  const WorldPose was = worldPose();
  const Vec3 worldPos = was.position;
  const float worldRot = was.rotation;
  const Vec3 worldScale = was.scale;
  if (parent_) {
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(&owner_);
  owner_.onParentChanged();
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0 the
    // world scale itself is stored.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)};
  }
  changed();
}

// Takes the first living match at each level and does not go back to try a sibling of the same
// name. An empty path gives null, and "a/" gives the same object as "a".
GameObject* Transform::find(std::string_view path) const {
  const Transform* at = this;
  GameObject* found = nullptr;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    found = nullptr;
    for (GameObject* c : at->children_) {
      if (!c->isDestroyed() && c->name == part) {
        found = c;
        break;
      }
    }
    if (!found) return nullptr;
    at = &found->transform();
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return found;
}

bool Transform::isChildOf(const GameObject& ancestor) const {
  for (GameObject* p = parent_; p; p = p->transform().parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

}  // namespace eng
