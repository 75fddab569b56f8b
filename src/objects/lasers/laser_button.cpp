/*
 * The first trigger entry spends the lever and passes its setting to DisapearObject, which starts
 * the narrowing routine or writes a log line. The routine then runs on across frames, checking on
 * each pass that the laser still exists.
 */
#include "objects/lasers/laser_button.h"

#include "platform/core/engine.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"

namespace brindle {

void LaserButton::Start() {
  animator = gameObject().getComponent<eng::Animator>();
  isObstacleActive = true;
}

void LaserButton::OnTriggerEnter2D(eng::Collider2D&) {
  if (!isObstacleActive) return;
  DisapearObject(objectToDisapear);
  isObstacleActive = false;
}

void LaserButton::DisapearObject(std::string _objectToDisapear) {
  if (_objectToDisapear == "Laser") {
    if (eng::Animator* lever = animator.get()) lever->play("Lever");
    startCoroutine(DestroyLaser(kNarrowingSeconds));
  } else if (_objectToDisapear == "BlockToMove") {
    eng::log("Lever Script: BlockToMove");
  } else if (_objectToDisapear == "Enemy") {
    eng::log("Lever Script: Enemy");
  } else {
    eng::log("Error in Lever Script, DisapearObject");
  }
}

eng::Routine LaserButton::DestroyLaser(float aTime) {
  eng::Engine& engine = eng::Engine::current();
  // A copy of the reference keeps the routine on this laser even if door is set to another one
  // meanwhile.
  const eng::Ref<eng::GameObject> laser = door;
  const eng::LineRenderer* line = laser ? laser->getComponent<eng::LineRenderer>() : nullptr;
  // Without a line the width is 0, so the laser is destroyed on the first pass, before any wait.
  const float startWidth = line ? line->startWidth : 0;
  float width = startWidth;
  while (true) {
    eng::GameObject* target = laser.get();
    if (!target) co_return;  // removed by something else meanwhile
    if (width <= 0) {
      engine.destroy(target);
      co_return;
    }
    if (auto* beam = target->getComponent<eng::LineRenderer>())
      beam->widthCurve = eng::AnimationCurve({{0, width}, {1, width}});
    co_await eng::WaitFrame{};
    // With a start width of 0.4 and aTime 1, a frame of 0.05 s takes off 0.02.
    width -= engine.time().deltaTime / aTime * startWidth;
  }
}

ENG_KIND(LaserButton) {
  k.field("door", &LaserButton::door);
  k.field("objectToDisapear", &LaserButton::objectToDisapear);
  k.op("DisapearObject", &LaserButton::DisapearObject);
}

}  // namespace brindle
