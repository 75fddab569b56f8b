/*
 * A tagged trigger entry enables the Animator on this object; without an Animator it has no
 * effect, and nothing here disables it again.
 */
#include "objects/size/grow_flower.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/animator.h"
#include "shared/tags.h"

namespace brindle {

void GrowFlower::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  if (auto* animator = gameObject().getComponent<eng::Animator>()) animator->setEnabled(true);
}

ENG_KIND(GrowFlower) {}

}  // namespace brindle
