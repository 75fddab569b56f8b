#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/kind_registry.h"

namespace eng {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::kindName() const { return kind_->name; }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (owner_ && owner_->isLive() && !isDestroyed())
    Engine::current().setEnabled(*this, enabled);
  else
    enabled_ = enabled;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !isDestroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::Invoke(std::string_view operation, float delay) {
  Engine::current().invoke(*this, operation, delay, -1);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float period) {
  Engine::current().invoke(*this, operation, delay, period);
}

void Component::CancelInvoke() { Engine::current().cancelInvoke(*this, {}); }

void Component::CancelInvoke(std::string_view operation) {
  if (!operation.empty()) Engine::current().cancelInvoke(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const { return Engine::current().isInvoking(*this, operation); }

RoutineId Component::StartCoroutine(Routine routine) {
  return Engine::current().startRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { Engine::current().stopRoutine(id); }

void Component::StopAllCoroutines() { Engine::current().stopRoutines(*this); }

}  // namespace eng
