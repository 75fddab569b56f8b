#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/engine_assert.h"
#include "platform/core/kind_registry.h"

namespace eng {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (isLive() && !isDestroyed())
    Engine::current().setActive(*this, active);
  else
    activeSelf_ = active;
}

bool GameObject::isKept() const {
  const GameObject* root = this;
  while (root->transform_.parent()) root = root->transform_.parent();
  // Only the root's mark counts, so a child follows whatever root it currently hangs under.
  return root->home_ == Home::Kept;
}

Component* GameObject::getComponentByKind(std::string_view kindName) const {
  for (auto& c : components_)
    if (!c->isDestroyed() && c->kindName() == kindName) return c.get();
  return nullptr;
}

Component* GameObject::addComponentByKind(std::string_view kindName) {
  const KindInfo* kind = KindRegistry::instance().find(kindName);
  if (!kind || !kind->create) return nullptr;
  return addComponentInstance(kind->create());
}

Component* GameObject::addComponentInstance(std::shared_ptr<Component> component) {
  ENG_ASSERT(component && "a component to add");
  ENG_ASSERT(!component->owner_ && "a component belongs to one object");
  Component* raw = component.get();
  raw->owner_ = this;
  if (!raw->kind_) {
    auto& c = *raw;
    raw->kind_ = &KindRegistry::instance().forType(std::type_index(typeid(c)), typeid(c).name());
  }
  components_.push_back(std::move(component));
  if (isLive() && !isDestroyed()) Engine::current().onComponentAdded(*raw);
  return raw;
}

void GameObject::onParentChanged() {
  if (isLive()) Engine::current().onParentChanged(*this);
}

}  // namespace eng
