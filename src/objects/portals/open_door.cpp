/*
 * The trigger callbacks keep inCollider up to date, and a routine started on entry reads it after
 * its wait to decide whether the door opens.
 */
#include "objects/portals/open_door.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/animator.h"
#include "shared/tags.h"

namespace brindle {

ENG_KIND(OpenDoor) {}

void OpenDoor::Start() { inCollider = false; }

void OpenDoor::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  inCollider = true;
  startCoroutine(OpenAfterWait());
}

void OpenDoor::OnTriggerExit2D(eng::Collider2D& other) {
  if (other.gameObject().compareTag(tag::Player)) inCollider = false;
}

eng::Routine OpenDoor::OpenAfterWait() {
  co_await eng::WaitSeconds{kWaitSeconds};
  // Only presence at this moment counts: leaving at 0.3 s and returning at 0.6 s still opens the
  // door at 1 s.
  if (!inCollider) co_return;
  if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->play("Open");
}

}  // namespace brindle
