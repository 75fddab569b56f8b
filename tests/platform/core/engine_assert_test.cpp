/*
 * Checks that ENG_ASSERT ends the program with a message naming the file, line and condition, and
 * that the engine guards its own calls the same way. The failing calls run inside EXPECT_DEATH,
 * which executes them in a child process, so engines built there never exist in the test process.
 * Its second argument is a regular expression searched for in the child's stderr.
 */
#include "platform/core/engine_assert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "support/quiet_config.h"

namespace {

// Must equal the line of the ENG_ASSERT in checkedIndex, the third line below this one: a line
// added or removed between the two breaks the expected message.
constexpr int kCheckLine = __LINE__ + 3;

int checkedIndex(int index, int size) {
  ENG_ASSERT(index >= 0 && index < size && "index inside the list");
  return index;
}

using EngineAssertDeathTest = ::testing::Test;

TEST_F(EngineAssertDeathTest, FiresWithFileLineAndCondition) {
  EXPECT_EQ(checkedIndex(2, 3), 2);
  EXPECT_DEATH(static_cast<void>(checkedIndex(3, 3)),
               "engine_assert_test\\.cpp:" + std::to_string(kCheckLine) +
                   ": assertion failed: index >= 0 && index < size && \"index inside the list\"");
}

TEST_F(EngineAssertDeathTest, EvaluatesItsConditionOnceAndStaysCompiledIn) {
  int calls = 0;
  ENG_ASSERT(++calls == 1);
  EXPECT_EQ(calls, 1);
#ifdef NDEBUG
  // Release builds are where the check matters most: it must not vanish with assert().
  EXPECT_DEATH(ENG_ASSERT(calls == 0), "assertion failed: calls == 0");
#endif
}

// The engine's own preconditions: each is a caller's bug, stopped where it happens instead
// of reading past a list or through a null pointer later.
TEST_F(EngineAssertDeathTest, EnginePreconditionsStopACallerBugWhereItHappens) {
  EXPECT_DEATH(static_cast<void>(eng::Engine::current()), "assertion failed: currentEngine && \"an engine runs\"");
  // With one child the only valid index is 0, so child(1) is the first one out of range.
  EXPECT_DEATH(
      {
        eng::Engine engine(testing_support::quietConfig());
        eng::GameObject* parent = engine.createObject("Parent");
        engine.createObject("Child", parent);
        ASSERT_EQ(parent->transform().childCount(), 1);
        static_cast<void>(parent->transform().child(1));
      },
      "transform\\.h:[0-9]+: assertion failed: .*a child index within childCount\\(\\)");
  EXPECT_DEATH(
      {
        eng::Engine engine(testing_support::quietConfig());
        engine.createObject("Holder")->addComponentInstance(nullptr);
      },
      "assertion failed: component && \"a component to add\"");
  // Left alone, the pointers would be destroyed second first, which is the order asked for; the
  // reset ends the older engine while the newer one still exists.
  EXPECT_DEATH(
      {
        auto first = std::make_unique<eng::Engine>(testing_support::quietConfig());
        auto second = std::make_unique<eng::Engine>(testing_support::quietConfig());
        first.reset();
      },
      "engines end in the reverse order of their start");
}

}  // namespace
