#include "platform/core/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace eng {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is a decimal number in the form parsing accepts, nothing before or after.
bool wellFormed(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// strtof and strtod round correctly in both C libraries the game is built with; the text is
// checked first because they also take spaces, signs, hexadecimal and names. The game never
// sets a locale, so the decimal point is '.'.
template <class Number>
std::optional<Number> parse(std::string_view text) {
  if (!wellFormed(text)) return std::nullopt;
  std::string copy(text);
  errno = 0;
  char* end = nullptr;
  Number value{};
  if constexpr (std::is_same_v<Number, float>)
    value = std::strtof(copy.c_str(), &end);
  else
    value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Too large, or so small that nothing but zero is left of a number that was not zero.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

// The digits of the shortest decimal that reads back as `value` (positive, finite), without
// trailing zeros, and the power of ten of the first digit.
template <class Number>
bool readsBack(const std::string& digits, int power, Number value) {
  std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(power);
  auto back = parse<Number>(text);
  return back && *back == value;
}

// The digits of the shortest decimal that reads back as `value` (positive, finite), without
// trailing zeros, and the power of ten of the first digit.
template <class Number>
void shortestDigits(Number value, std::string& digits, int& exponent) {
  constexpr int kMostDigits = std::numeric_limits<Number>::max_digits10;
  char buffer[64];
  for (int precision = 1; precision <= kMostDigits; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
    std::string text(buffer);
    const std::size_t e = text.find('e');
    std::string nearest;
    for (std::size_t i = 0; i < e; ++i)
      if (isDigit(text[i])) nearest += text[i];
    const int power = std::atoi(text.c_str() + e + 1);
    std::string found;
    int foundPower = power;
    if (readsBack(nearest, power, value)) {
      found = nearest;
    } else if (parse<Number>(text).value_or(value) < value) {
      // Just above a power of two the numbers below lie closer together than those above, so
      // the nearest decimal of this length can miss below while the next one up still hits.
      std::string up = nearest;
      std::size_t i = up.size();
      while (i > 0 && up[i - 1] == '9') up[--i] = '0';
      if (i == 0) {
        up = "1" + up.substr(1);
        ++foundPower;
      } else {
        ++up[i - 1];
      }
      if (readsBack(up, foundPower, value)) found = up;
    }
    if (found.empty() && precision < kMostDigits) continue;
    if (found.empty()) found = nearest, foundPower = power;
    while (found.size() > 1 && found.back() == '0') found.pop_back();
    digits = found;
    exponent = foundPower;
    return;
  }
}

template <class Number>
std::string format(Number value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  std::string digits;
  int exponent = 0;
  shortestDigits(std::fabs(value), digits, exponent);
  const int count = static_cast<int>(digits.size());

  std::string exponentDigits = std::to_string(std::abs(exponent));
  if (exponentDigits.size() < 2) exponentDigits.insert(0, "0");
  std::string scientific = digits.substr(0, 1);
  if (count > 1) scientific += "." + digits.substr(1);
  scientific += (exponent < 0 ? "e-" : "e+") + exponentDigits;

  std::string fixed;
  if (exponent >= count - 1) {
    // A whole number: written out in full, the exact value's digits, which differ from the
    // shortest digits padded with zeros once the number is past the type's exact integers.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(value)));
    fixed = buffer;
  } else if (exponent >= 0) {
    fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace

std::optional<float> parseFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parse<double>(text); }

std::string shortestText(float value) { return format(value); }
std::string shortestText(double value) { return format(value); }

}  // namespace eng
