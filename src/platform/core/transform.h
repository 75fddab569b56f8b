#pragma once
// Position, rotation about the view axis and scale of an object, relative to its parent.
// Transforms are 2D: z of position is carried along (added down the tree) but scale's
// z never multiplies anything, so a zero z scale is harmless.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/engine_assert.h"
#include "platform/core/math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }  // degrees
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  void setLocalRotation(float degrees) {
    localRotation_ = degrees;
    changed();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
  }

  Vec3 position() const;
  float rotation() const;  // degrees
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(float worldDegrees);
  void translate(Vec3 delta) { setPosition(position() + delta); }

  // Unit vectors of the object's own axes in the world.
  Vec2 up() const { return eng::rotate({0, 1}, rotation()); }
  Vec2 right() const { return eng::rotate({1, 0}, rotation()); }
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;

  GameObject* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays, else keeps the local values.
  void setParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const {
    ENG_ASSERT(index >= 0 && index < childCount() && "a child index within childCount()");
    return children_[static_cast<std::size_t>(index)];
  }
  // A direct child by name, or a path of names separated by '/'.
  GameObject* find(std::string_view path) const;
  bool isChildOf(const GameObject& ancestor) const;

  // For readers that keep a copy of the world pose (the physics world): they compare the
  // counts with the ones they saw last and skip the pose when both are the same. The counts
  // only go up, each time the pose may have changed; equal counts mean an equal pose.
  struct Counts {
    std::uint32_t changes = 0;            // writes by code to the object or an ancestor, a new parent
    std::uint32_t ancestorBodyMoves = 0;  // poses written back from the body of an ancestor
    bool operator==(const Counts&) const = default;
  };
  Counts counts() const { return {changes_, ancestorBodyMoves_}; }
  // The physics world writing a body's pose back to its object: a move for every object
  // below, but no change for the object's own count, since its body is already there.
  void setPoseFromBody(Vec2 worldPosition, float worldRotation);

 private:
  friend class GameObject;
  friend class Engine;
  struct WorldPose {
    Vec3 position;
    float rotation;
    Vec3 scale;
  };
  WorldPose worldPose() const;
  void placeAt(Vec3 world);
  void turnTo(float worldDegrees);
  void changed() {
    ++changes_;
    if (!children_.empty()) childrenChanged();
  }
  void childrenChanged();
  void childrenMovedByBody();
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::uint32_t changes_ = 0;
  std::uint32_t ancestorBodyMoves_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

}  // namespace eng
