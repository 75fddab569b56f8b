/*
 * ShrinkPlayer and GrowPlayer each start a ScaleOverTime coroutine and set the two flags at once;
 * the coroutine then writes the creature's scale frame by frame, from the scale it found when it
 * began. Start must have found a creature first: without one the flags still change but no scaling
 * happens.
 */
#include "objects/size/change_player_size.h"

#include "level/player_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"

namespace brindle {

void ChangePlayerSize::Start() {
  PlayerController* creature = eng::Engine::current().findObjectOfType<PlayerController>();
  playerTransform = creature ? &creature->gameObject() : nullptr;
}

void ChangePlayerSize::ShrinkPlayer() {
  startCoroutine(ScaleOverTime(kScaleSeconds, {shrinkScale, shrinkScale}));
  for (auto& collider : toDecativeteColliders)
    if (eng::Collider2D* c = collider.get()) c->setEnabled(false);
  isPlayerShrink = true;
  isPlayerGrownUp = false;
}

void ChangePlayerSize::GrowPlayer() {
  startCoroutine(ScaleOverTime(kScaleSeconds, {growScale, growScale}));
  isPlayerShrink = false;
  isPlayerGrownUp = true;
}

eng::Routine ChangePlayerSize::ScaleOverTime(float time, eng::Vec2 destinationScale) {
  const eng::Ref<eng::GameObject> creature = playerTransform;
  if (!creature) co_return;
  // Read when the routine begins, so a shrink called midway through a grow continues from the
  // current size without a jump.
  const eng::Vec2 startScale = creature->transform().localScale().xy();
  float elapsed = 0;
  for (bool first = true;; first = false) {
    // The end is tested from the second step on, so the destination itself is never set:
    // the last scale is the one for the last elapsed time not above `time`.
    if (!first && elapsed > time) co_return;
    eng::GameObject* target = creature.get();
    if (!target) co_return;
    // With time 2, start 1 and destination 1.7, an elapsed time of 0.5 gives 1 + 0.7 * 0.25 =
    // 1.175.
    const eng::Vec2 scale = startScale + (destinationScale - startScale) * eng::clamp01(elapsed / time);
    target->transform().setLocalScale({scale.x, scale.y, 0});
    // Added after the write, so the first step leaves x and y at the start scale.
    elapsed += eng::Engine::current().time().deltaTime;
    co_await eng::WaitFrame{};
  }
}

ENG_KIND(ChangePlayerSize) {
  k.field("isPlayerShrink", &ChangePlayerSize::isPlayerShrink);
  k.field("isPlayerGrownUp", &ChangePlayerSize::isPlayerGrownUp);
  k.field("growScale", &ChangePlayerSize::growScale);
  k.field("shrinkScale", &ChangePlayerSize::shrinkScale);
  k.field("toDecativeteColliders", &ChangePlayerSize::toDecativeteColliders);
  k.op("ShrinkPlayer", &ChangePlayerSize::ShrinkPlayer);
  k.op("GrowPlayer", &ChangePlayerSize::GrowPlayer);
}

}  // namespace brindle
