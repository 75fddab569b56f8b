// A relative path reaches the game's files on disk; the include check still refuses it.
#include "../../src/level/game_manager.h"
