/*
 * Registers the three level settings under the names by which a scene file can set them.
 */
#include "level/level_information.h"

#include "platform/core/kind_registry.h"

namespace brindle {

ENG_KIND(LevelInformation) {
  k.field("bonusShoots", &LevelInformation::bonusShoots);
  k.field("levelNumber", &LevelInformation::levelNumber);
  k.field("isSinglePlayer", &LevelInformation::isSinglePlayer);
}

}  // namespace brindle
