#pragma once
// What happens when burnable material catches fire, shared by the material lit by the
// creature and the one lit by a burning enemy (both have the same fields):
//   - the sprite dissolves through its own material's "_Fade", 1/15 a second, and the
//     object is destroyed in the first step after the value has gone below 0;
//   - the blocking collider goes at once, or once "_Fade" is below 0.15 (about 3 s with
//     the default start of 0.35);
//   - a flame is placed at the first contact point, its up axis along the contact normal,
//     and shrinks towards nothing over 4 s; it is left in the scene at its last scale.
#include "platform/core/engine.h"
#include "platform/core/routine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/render/sprite_renderer.h"

namespace brindle::burnable {

inline constexpr float kFadeSecondsPerUnit = 15;
inline constexpr float kColliderOffBelow = 0.15f;
inline constexpr float kFlameShrinkSeconds = 4;
inline constexpr const char* kHitLine = "Hit Player BurningMaterial";

// Degrees about the view axis of the shortest rotation that turns up (0, 1) onto `normal`.
float rotationFromUpTo(eng::Vec2 normal);

// Starts with the scale (1, 1), whatever the flame's scale is, and scales whatever object
// `flame` holds at each step; it never writes the destination itself.
eng::Routine shrinkFlame(const eng::Ref<eng::GameObject>& flame, float time, eng::Vec2 destinationScale);

template <class Material>
eng::Routine dissolve(Material& m) {
  eng::Engine& engine = eng::Engine::current();
  for (;;) {
    if (m.fade < 0) {
      engine.destroy(&m.gameObject());
      co_return;
    }
    m.fade -= engine.time().deltaTime / kFadeSecondsPerUnit;
    if (m.material) m.material->material().setFloat("_Fade", m.fade);
    if (m.fade < kColliderOffBelow && m.obstacleColider) m.obstacleColider->setEnabled(false);
    co_await eng::WaitFrame{};
  }
}

template <class Material>
void ignite(Material& m, const eng::Collision2D& collision) {
  m.isBurning = true;
  m.startCoroutine(m.ScaleOverTime(0));  // the dissolve keeps its own pace, whatever the time
  if (m.colliderInstantKill && m.obstacleColider) m.obstacleColider->setEnabled(false);
  // A contact without a point burns without a flame.
  if (collision.contactCount == 0) return;
  const eng::ContactPoint2D& contact = collision.getContact(0);
  if (m.flameTemplate)
    m.flame = eng::Engine::current().instantiate(*m.flameTemplate, {contact.point.x, contact.point.y, 0},
                                                 rotationFromUpTo(contact.normal));
  if (m.flameParticel) m.flameParticel->setActive(true);
  m.startCoroutine(m.ScaleOverTime(kFlameShrinkSeconds, {0, 0}));
}

}  // namespace brindle::burnable
