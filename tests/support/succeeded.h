#pragma once
// ASSERT_TRUE(succeeded(call())) fails with the call's own error message, so a broken
// fixture says why instead of only that it broke.
#include <gtest/gtest.h>

#include "platform/core/result.h"

namespace testing_support {

template <class T>
::testing::AssertionResult succeeded(const eng::Result<T>& result) {
  if (result) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "failed: " << result.message();
}

}  // namespace testing_support
