#pragma once
// The engine settings of most tests: lines go to the engine's own log only (tests read
// it there), and assets come from the tests' small fixtures.
#include "platform/core/engine.h"

namespace testing_support {

inline eng::EngineConfig quietConfig() {
  eng::EngineConfig c;
  c.logToStderr = false;
  c.assetsDir = BRINDLE_TEST_FIXTURES;
  return c;
}

}  // namespace testing_support
