/*
 * Hands out the WallClock that the current engine keeps as an extension.
 */
#include "platform/services/wall_clock.h"

#include "platform/core/engine.h"

namespace eng {

WallClock& wallClock() { return Engine::current().extension<WallClock>(); }

}  // namespace eng
