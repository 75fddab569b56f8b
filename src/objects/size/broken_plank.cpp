/*
 * On a tagged collision, reads the grown flag of the ChangePlayerSize found at Start and, if it is
 * set, swaps the plank for brokenPlank.
 */
#include "objects/size/broken_plank.h"

#include "objects/size/change_player_size.h"
#include "platform/core/engine.h"
#include "platform/physics/collision_2d.h"
#include "shared/tags.h"

namespace brindle {

void BrokenPlank::Start() { changePlayerSize = eng::Engine::current().findObjectOfType<ChangePlayerSize>(); }

void BrokenPlank::OnCollisionEnter2D(const eng::Collision2D& collision) {
  if (!collision.gameObject || !collision.gameObject->compareTag(tag::Player)) return;
  const ChangePlayerSize* size = changePlayerSize.get();
  // The flag is tested at contact only: growing while already resting on the plank breaks nothing
  // until the next collision begins.
  if (!size || !size->isPlayerGrownUp) return;
  if (eng::GameObject* broken = brokenPlank.get()) broken->setActive(true);
  eng::Engine::current().destroy(&gameObject());
}

ENG_KIND(BrokenPlank) { k.field("brokenPlank", &BrokenPlank::brokenPlank); }

}  // namespace brindle
