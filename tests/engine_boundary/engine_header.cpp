// An engine source reads the engine's own headers: the check lets it through.
#include "platform/core/math.h"
