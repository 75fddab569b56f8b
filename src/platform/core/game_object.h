#pragma once
// An object of a scene: name, tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace eng {

class KindInfo;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;  // inline below: every frame asks it of every component
  // Activation runs awake (first time) and enable inside this call; see Engine.
  void setActive(bool active);

  // Whether the object is part of the running world (not a template or a file being loaded).
  bool isLive() const { return home_ != Home::Detached; }
  bool isKept() const;
  bool compareTag(std::string_view t) const { return tag == t; }

  // Unfiltered: unlike the Get methods, this list can include components marked destroyed.
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  Component* getComponentByKind(std::string_view kindName) const;
  // Adds a registered kind by name (scene files); none for an unknown kind.
  Component* addComponentByKind(std::string_view kindName);
  Component* addComponentInstance(std::shared_ptr<Component> component);

 private:
  friend class Engine;
  friend class Transform;
  // Detached objects are outside the running world; the other two values are both live. For Kept,
  // isKept reads the root's value, not the object's own.
  enum class Home { Detached, Scene, Kept };
  void onParentChanged();

  // Declared before components_, so it is destroyed after that list and its components'
  // destructors can run while it still exists.
  Transform transform_;
  // The object's own flag only; a parent that is off does not change it.
  bool activeSelf_ = true;
  Home home_ = Home::Detached;
  std::vector<std::shared_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponent() const {
  for (auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->isDestroyed())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (GameObject* child : transform_.children())
    if (!child->isDestroyed())
      if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (GameObject* child : transform_.children()) {
    if (child->isDestroyed()) continue;
    auto more = child->getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T>
T* GameObject::getComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->transform_.parent()) {
    if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

// True only if the object and every ancestor have their own flag set. Nothing is cached, so the
// cost grows with depth.
inline bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->transform_.parent())
    if (!o->activeSelf_) return false;
  return true;
}

template <class T, class... Args>
T* GameObject::addComponent(Args&&... args) {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  addComponentInstance(std::move(component));
  return raw;
}

}  // namespace eng
