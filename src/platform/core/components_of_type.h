#pragma once
// The live components of one type in scene order, for code that needs them every frame
// (drawing, the user interface). The list is searched for again only when the world's
// structure changed (objects or components added or destroyed, parents changed), so a
// steady frame walks a short list instead of every component of the world.
//
// Whether an object is active is not part of the structure: callers ask isFindable (or
// their own flags) as they walk the list, as Engine::findObjectsOfType would have.
#include <cstdint>
#include <vector>

#include "platform/core/engine.h"

namespace eng {

template <class T>
class ComponentsOfType {
 public:
  // Every live T, on active objects or not, in scene order.
  const std::vector<T*>& all(Engine& engine) {
    if (&engine != engine_ || engine.structureVersion() != version_) {
      found_.clear();
      for (Component* c : engine.componentsInSceneOrder())
        if (T* t = dynamic_cast<T*>(c)) found_.push_back(t);
      engine_ = &engine;
      version_ = engine.structureVersion();
    }
    return found_;
  }

  // What Engine::findObjectsOfType would give: not destroyed, on an active object.
  static bool isFindable(const T& component) {
    const GameObject& object = component.gameObject();
    return !component.isDestroyed() && object.isLive() && !object.isDestroyed() && object.activeInHierarchy();
  }

 private:
  Engine* engine_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<T*> found_;
};

}  // namespace eng
