#pragma once
// Position, rotation about the view axis and scale of an object, relative to its parent.
// Transforms are 2D: z of position is carried along (added down the tree) but scale's
// z never multiplies anything, so a zero z scale is harmless.
#include <string_view>
#include <vector>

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
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  void setLocalRotation(float degrees) { localRotation_ = degrees; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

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
  GameObject* child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  // A direct child by name, or a path of names separated by '/'.
  GameObject* find(std::string_view path) const;
  bool isChildOf(const GameObject& ancestor) const;

 private:
  friend class GameObject;
  friend class Engine;
  struct WorldPose {
    Vec3 position;
    float rotation;
    Vec3 scale;
  };
  WorldPose worldPose() const;
  GameObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

}  // namespace eng
