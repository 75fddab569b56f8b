/*
 * Checks the conversions between numbers and text in both directions. Parsing is held against a
 * table of accepted and refused forms; writing is held against std::to_chars, which standardText
 * wraps as the reference. The last test ties the two together by writing many numbers and reading
 * them back.
 */
#include "platform/core/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

template <class Number>
std::string standardText(Number value) {
  std::array<char, 128> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  EXPECT_EQ(error, std::errc());
  return std::string(buffer.data(), end);
}

TEST(NumberText, ParsesTheDecimalFormAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // An empty value means the text must be refused. That includes numbers a double cannot hold,
  // whether too large (1e400) or too small (1e-400), not only bad syntax.
  const Case cases[] = {
      {"0", 0.0},
      {"-0", -0.0},
      {"12.5", 12.5},
      {"-3.25e2", -325.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1E-3", 0.001},
      {"2e+1", 20.0},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e400", std::nullopt},
      {"1e-400", std::nullopt},
      {"1,5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = eng::parseDouble(c.text);
    ASSERT_EQ(parsed.has_value(), c.value.has_value());
    if (c.value) {
      EXPECT_EQ(*parsed, *c.value);
      // Needed for "-0", because -0.0 == 0.0 holds and the comparison above would miss a lost
      // sign.
      EXPECT_EQ(std::signbit(*parsed), std::signbit(*c.value));
    }
  }
  EXPECT_FALSE(eng::parseFloat("1e39"));  // past float's range, within double's
  EXPECT_EQ(eng::parseFloat("0.1"), 0.1f);
}

TEST(NumberText, WritesWhatTheStandardLibraryWrites) {
  // Includes both zeros, the smallest subnormal and smallest normal double, the largest one, and
  // 2^53 + 1, which no double can hold and which rounds to 9007199254740992.
  const double doubles[] = {0.0,
                            -0.0,
                            1.0,
                            0.1,
                            1e-4,
                            123456.0,
                            1e21,
                            1e22,
                            5e-324,
                            2.2250738585072014e-308,
                            std::numeric_limits<double>::max(),
                            9007199254740993.0,
                            0.30000000000000004};
  for (double d : doubles) EXPECT_EQ(eng::shortestText(d), standardText(d)) << standardText(d);
  const float floats[] = {0.0f,  1.0f,   0.1f,          1e-4f, 16777216.0f, 123456789.0f,
                          1e20f, 1e-45f, 3.4028235e38f, -2.5f, 8.589973e9f};
  for (float f : floats) EXPECT_EQ(eng::shortestText(f), standardText(f)) << standardText(f);
}

// Random bit patterns cover every exponent, and the powers of two with their neighbours the
// uneven gaps there; every text must also read back as the same number.
TEST(NumberText, ShortestTextsMatchAndReadBackOverManyNumbers) {
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 random(7);
  int mismatches = 0;
  auto check = [&](float f) {
    if (!std::isfinite(f)) return;
    std::string ours = eng::shortestText(f);
    // Counts every mismatch but prints only the first five, so one general error does not flood
    // the output; the check at the end of the test still fails on the count.
    if (ours != standardText(f) && ++mismatches <= 5) ADD_FAILURE() << ours << " vs " << standardText(f);
    auto back = eng::parseFloat(ours);
    // Compares bits rather than values so that a lost minus sign on zero is caught as well.
    if (!back || std::bit_cast<std::uint32_t>(*back) != std::bit_cast<std::uint32_t>(f))
      ADD_FAILURE() << ours << " does not read back";
  };
  for (int i = 0; i < 100000; ++i) check(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  // From the smallest subnormal float, 2^-149, to the largest power of two a float holds, 2^127.
  for (int power = -149; power <= 127; ++power) {
    float p = std::ldexp(1.0f, power);
    check(p);
    check(std::nextafter(p, 0.0f));
    check(std::nextafter(p, 1e38f));
  }
  for (int i = 0; i < 30000; ++i) {
    // Two 32-bit draws fill the 64 bits; the first is widened before the shift, as shifting a
    // 32-bit value by 32 would be undefined.
    double d = std::bit_cast<double>((static_cast<std::uint64_t>(random()) << 32) | random());
    if (!std::isfinite(d)) continue;
    std::string ours = eng::shortestText(d);
    if (ours != standardText(d) && ++mismatches <= 5) ADD_FAILURE() << ours << " vs " << standardText(d);
    EXPECT_EQ(eng::parseDouble(ours), d);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
