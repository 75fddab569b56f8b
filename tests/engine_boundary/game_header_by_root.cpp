// A game header named from the include root is not there for the engine.
#include "level/game_manager.h"
