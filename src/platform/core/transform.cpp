#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"

namespace eng {

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  const Transform& p = parent_->transform();
  Vec2 xy = p.transformPoint(localPosition_.xy());
  return {xy.x, xy.y, p.position().z + localPosition_.z};
}

float Transform::rotation() const {
  return parent_ ? parent_->transform().rotation() + localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec3 p = parent_->transform().lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec2 Transform::transformPoint(Vec2 local) const {
  Vec3 s = lossyScale();
  Vec2 scaled{local.x * s.x, local.y * s.y};
  return position().xy() + eng::rotate(scaled, rotation());
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  Vec3 s = lossyScale();
  Vec2 unrotated = eng::rotate(world - position().xy(), -rotation());
  // A zero scale on an axis collapses it; keep that axis at 0 instead of dividing by 0.
  return {s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f};
}

void Transform::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
    return;
  }
  const Transform& p = parent_->transform();
  Vec2 xy = p.inverseTransformPoint(world.xy());
  localPosition_ = {xy.x, xy.y, world.z - p.position().z};
}

void Transform::setRotation(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees;
}

void Transform::setParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == &owner_) return;
  if (parent && parent->transform().isChildOf(owner_)) return;  // no cycles
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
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
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {divide(worldScale.x, ps.x), divide(worldScale.y, ps.y), divide(worldScale.z, ps.z)};
  }
}

GameObject* Transform::find(std::string_view path) const {
  const Transform* at = this;
  GameObject* found = nullptr;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    found = nullptr;
    for (GameObject* c : at->children_) {
      if (!c->isDestroyed() && c->name == part) { found = c; break; }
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
