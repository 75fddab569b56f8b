/*
 * Lets only an object tagged as the player collect the egg; without a PlayGameServices object the
 * achievement is skipped, but the egg is still logged and destroyed.
 */
#include "progress/easter_eggs.h"

#include "platform/core/engine.h"
#include "platform/physics/collider_2d.h"
#include "progress/play_game_services.h"
#include "shared/tags.h"

namespace brindle {

void EasterEggs::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!other.gameObject().compareTag(tag::Player)) return;
  if (auto* service = eng::Engine::current().findObjectOfType<PlayGameServices>())
    service->UnlockAchievment(service->achievementEasterEgg);
  eng::log("Found Easter Egg");
  eng::Engine::current().destroy(&gameObject());
}

ENG_KIND(EasterEggs) {}

}  // namespace brindle
