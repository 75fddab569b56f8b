/*
 * Turns the number of the level being played into an achievement and passes its id to the game
 * service. Start has to run first, since it fetches the level number that UnlockAchievment later
 * switches on.
 */
#include "progress/unlock_achievments.h"

#include "level/level_information.h"
#include "platform/core/engine.h"
#include "progress/play_game_services.h"
#include "shared/levels.h"

namespace brindle {

void UnlockAchievments::Start() {
  // In a scene without level information, level keeps the value it already had.
  if (auto* settings = eng::Engine::current().findObjectOfType<LevelInformation>()) level = settings->levelNumber;
}

void UnlockAchievments::UnlockAchievment() {
  PlayGameServices* service = eng::Engine::current().findObjectOfType<PlayGameServices>();
  // Without a service in the scene the request is dropped; it is not kept for later.
  if (!service) return;
  const std::string* id = nullptr;
  switch (level) {
    case 3:
      id = &service->achievementTutorialCompleted;
      break;
    case 11:
      id = &service->achievementRescuedFirstForestGod;
      break;
    case 22:
      id = &service->achievementRescuedSecondForestGod;
      break;
    case 33:
      id = &service->achievementRescuedThirdForestGod;
      break;
    case 44:
      id = &service->achievementRescuedFourthForestGod;
      break;
    case kLastLevel:
      id = &service->achievementAllLevelsCompleted;
      break;
    default:
      // Finishing a level not listed above, such as 12, earns nothing, so id is set whenever the
      // call below is reached.
      return;
  }
  service->UnlockAchievment(*id);
}

ENG_KIND(UnlockAchievments) {
  k.field("level", &UnlockAchievments::level);
  k.op("UnlockAchievment", &UnlockAchievments::UnlockAchievment);
}

}  // namespace brindle
