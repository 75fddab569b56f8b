/*
 * Checks the type that holds either a value or an error, using small functions that return one or
 * the other. The tests follow a failure through two chained calls, compare the form without a
 * value, move values out, and read the value of a failure, which must end the process.
 */
#include "platform/core/result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

namespace {

eng::Result<int> half(int n) {
  if (n % 2 != 0) return eng::Error{std::to_string(n) + " is odd"};
  return n / 2;
}

eng::Result<void> refuseNegative(int n) {
  if (n < 0) return eng::Error{"negative", EINVAL};
  return {};
}

// A failure passes up unchanged, message and number alike.
eng::Result<int> quarter(int n) {
  auto first = half(n);
  if (!first) return first.error();
  return half(*first);
}

TEST(Result, ValueOrErrorByTable) {
  struct Case {
    int input;
    bool ok;
    int value;
    std::string message;
  };
  // The refusals come from different steps: 6 halves to 3 and fails in the second call, while 7
  // fails in the first. The message therefore names the number that was refused, not always the
  // input.
  const std::vector<Case> cases = {
      {8, true, 2, ""}, {12, true, 3, ""}, {6, false, 0, "3 is odd"}, {7, false, 0, "7 is odd"}, {0, true, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    auto r = quarter(c.input);
    EXPECT_EQ(r.ok(), c.ok);
    EXPECT_EQ(static_cast<bool>(r), c.ok);
    // The message and error are read for successes too, where they must be an empty text and the
    // number 0.
    EXPECT_EQ(r.message(), c.message);
    EXPECT_EQ(r.error().message, c.message);
    EXPECT_EQ(r.error().systemErrorNumber, 0);
    if (c.ok) {
      EXPECT_EQ(r.value(), c.value);
    }
  }
}

TEST(Result, VoidFormSucceedsEmptyAndFailsWithMessageAndNumber) {
  auto fine = refuseNegative(1);
  EXPECT_TRUE(fine.ok());
  EXPECT_TRUE(fine.message().empty());
  EXPECT_EQ(fine.error().systemErrorNumber, 0);

  auto refused = refuseNegative(-1);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.message(), "negative");
  EXPECT_EQ(refused.error().systemErrorNumber, EINVAL);

  // An empty message still fails: failure is not spelt as an empty text.
  eng::Result<void> silent = eng::Error{};
  EXPECT_FALSE(silent.ok());
  eng::Result<std::string> emptyValue = std::string();
  EXPECT_TRUE(emptyValue.ok());
}

TEST(Result, ValueMovesOutAndCanBeChangedInPlace) {
  eng::Result<std::unique_ptr<int>> owned = std::make_unique<int>(41);
  ASSERT_TRUE(owned);
  **owned += 1;
  // A unique_ptr cannot be copied, so value() has to be called on the moved result to hand the
  // pointer over.
  std::unique_ptr<int> taken = std::move(owned).value();
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(*taken, 42);

  eng::Result<std::string> text = std::string("a long enough text not to fit a small string buffer");
  text->append("!");
  std::string moved = *std::move(text);
  EXPECT_EQ(moved, "a long enough text not to fit a small string buffer!");
}

using ResultDeathTest = ::testing::Test;

TEST_F(ResultDeathTest, ReadingTheValueOfAFailureAborts) {
  // The statement runs in a child process, so the abort does not end the test program. The pattern
  // leaves the line number open.
  EXPECT_DEATH(
      {
        auto r = half(3);
        static_cast<void>(r.value());
      },
      "result.h:[0-9]+: assertion failed: ok\\(\\) && \"the value of a failed result\"");
}

}  // namespace
