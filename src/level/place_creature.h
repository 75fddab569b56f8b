#pragma once
// Puts a creature somewhere without flying there (a portal, the reset after a death, a
// start place): its trail is cleared so that no ribbon is drawn across the jump, through
// whatever lies between.
#include "platform/core/math.h"

namespace eng {
class GameObject;
}

namespace brindle {

void PlaceCreature(eng::GameObject& creature, eng::Vec3 position);

}  // namespace brindle
