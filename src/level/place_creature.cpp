/*
 * Moves the creature, then empties its trail, in that order; a creature without a trail just
 * moves.
 */
#include "level/place_creature.h"

#include "platform/core/game_object.h"
#include "platform/render/trail_renderer.h"

namespace brindle {

void PlaceCreature(eng::GameObject& creature, eng::Vec3 position) {
  creature.transform().setPosition(position);
  if (auto* trail = creature.getComponent<eng::TrailRenderer>()) trail->clear();
}

}  // namespace brindle
