#include "platform/core/engine_assert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

}  // namespace
