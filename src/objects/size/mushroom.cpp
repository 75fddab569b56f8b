/*
 * Entry calls GrowPlayer or ShrinkPlayer on the size controller and hides the sprite; exit starts
 * a Regrow coroutine that waits and then shows it again.
 */
#include "objects/size/mushroom.h"

#include "objects/size/change_player_size.h"
#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "shared/tags.h"

namespace brindle {

void Mushroom::OnTriggerEnter2D(eng::Collider2D& other) {
  if (other.gameObject().compareTag(tag::Player)) {
    if (ChangePlayerSize* size = changePlayerSize.get()) {
      if (isGrowMushroom)
        size->GrowPlayer();
      else
        size->ShrinkPlayer();
    }
  }
  if (destoryMushroom) eng::Engine::current().destroy(&gameObject());
  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->setEnabled(false);
}

void Mushroom::OnTriggerExit2D(eng::Collider2D& other) {
  // Each exit starts its own wait and none is cancelled. With waitTime 3, exits at 0 s and 2 s
  // bring the sprite back at 3 s and 5 s, so a mushroom hidden again at 1 s returns at 3 s.
  if (other.gameObject().compareTag(tag::Player)) startCoroutine(Regrow(waitTime));
}

eng::Routine Mushroom::Regrow(float _waitTime) {
  co_await eng::WaitSeconds{_waitTime};
  if (auto* sprite = gameObject().getComponent<eng::SpriteRenderer>()) sprite->setEnabled(true);
  if (auto* collider = gameObject().getComponent<eng::Collider2D>()) collider->setEnabled(true);
}

ENG_KIND(Mushroom) {
  k.field("changePlayerSize", &Mushroom::changePlayerSize);
  k.field("isGrowMushroom", &Mushroom::isGrowMushroom);
  k.field("destoryMushroom", &Mushroom::destoryMushroom);
  k.field("waitTime", &Mushroom::waitTime);
}

}  // namespace brindle
