/*
 * Compares the shots used beyond the bonus shots with the number of intact stars and breaks one
 * star when that number is no longer earned.
 */
#include "level/stars_broken.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"

namespace brindle {

void StarsBroken::CheckStars(int shoots) {
  GameManager* manager = GameManager::gameManager.get();
  const int overAllowance = shoots - (manager ? manager->GetBonusShoots() : 0);
  // With 1 bonus shot, the stars break at shots 3, 5 and 7.
  if (overAllowance < 2) return;
  // The thresholds of the leaf rule: 3 stars up to 1 shot over, 2 up to 3, 1 up to 5.
  if (counter == 3 || (overAllowance >= 4 && counter == 2) || (overAllowance >= 6 && counter == 1)) DropStar();
}

void StarsBroken::DropStar() {
  if (counter <= 0) return;
  // Lowering the counter first turns it into the index of the last intact star, 3 becoming 2, so
  // it must not start above 3.
  counter -= 1;
  const auto index = static_cast<std::size_t>(counter);
  if (eng::GameObject* star = starsImage[index].get()) star->setActive(false);
  if (eng::GameObject* pieces = brokenStars[index].get()) pieces->setActive(true);
}

ENG_KIND(StarsBroken) {
  k.field("starsImage", &StarsBroken::starsImage);
  k.field("brokenStars", &StarsBroken::brokenStars);
  k.field("counter", &StarsBroken::counter);
  k.op("CheckStars", &StarsBroken::CheckStars);
  k.op("DropStar", &StarsBroken::DropStar);
}

}  // namespace brindle
