/*
 * Passes a component's timed calls, routines and enabling on to the current engine, which holds
 * the queues, while the flags and the owner stay in the component.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::kindName() const { return kind_->name; }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // The engine sets the flag and runs OnEnable or OnDisable; outside the live world just the flag
  // changes, and activateTree reads it later.
  if (owner_ && owner_->isLive() && !isDestroyed())
    Engine::current().setEnabled(*this, enabled);
  else
    enabled_ = enabled;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::invoke(std::string_view operation, float delay) {
  Engine::current().invoke(*this, operation, delay, -1);
}

void Component::invokeRepeating(std::string_view operation, float delay, float period) {
  Engine::current().invoke(*this, operation, delay, period);
}

void Component::cancelInvoke() { Engine::current().cancelInvoke(*this, {}); }

void Component::cancelInvoke(std::string_view operation) {
  // To the engine an empty name means all of this component's calls, so it is stopped here;
  // cancelInvoke() without a name asks for that.
  if (!operation.empty()) Engine::current().cancelInvoke(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const { return Engine::current().isInvoking(*this, operation); }

RoutineId Component::startCoroutine(Routine routine) {
  return Engine::current().startRoutine(*this, std::move(routine));
}

void Component::stopCoroutine(RoutineId id) { Engine::current().stopRoutine(id); }

void Component::stopAllCoroutines() { Engine::current().stopRoutines(*this); }

}  // namespace eng
