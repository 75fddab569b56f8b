#pragma once
// Base of every component. The engine calls the hooks below; a component overrides the
// ones it needs. Hooks are not called after the destroy call (but OnDestroy).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace eng {

class GameObject;
class Transform;
class KindInfo;
class Collider2D;
struct Collision2D;

// A rectangle in an object's local space (units), used for sprite bounds.
struct LocalRect {
  Vec2 center;
  Vec2 size;
};

using RoutineId = std::uint64_t;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const KindInfo& kind() const { return *kind_; }
  const std::string& kindName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // Contacts, reported after the physics step in which they happened.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Engine-internal: called at the destroy call (the component gets no OnDisable then),
  // so engine components such as bodies can leave their world before the next step.
  virtual void onDestroyRequested() {}

  // Bounds of what this component draws, in its object's local space (sprites).
  virtual std::optional<LocalRect> localBounds() const { return std::nullopt; }

  // Timed calls of a registered operation by name, in game time.
  void invoke(std::string_view operation, float delay);
  void invokeRepeating(std::string_view operation, float delay, float period);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  // Step routines; they stop when the object is deactivated or destroyed.
  RoutineId startCoroutine(Routine routine);
  void stopCoroutine(RoutineId id);
  void stopAllCoroutines();

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  const KindInfo* kind_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  std::uint32_t sceneOrder_ = 0;
};

}  // namespace eng
