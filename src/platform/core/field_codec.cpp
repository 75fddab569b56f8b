/*
 * Converts JSON values to ints, floats and colours, checking type and range before each narrowing
 * and returning an Error on a mismatch. A colour list goes through loadFloats, which passes each
 * element to readFloat, while a hex colour string is parsed in place. The colour is assigned only
 * once its whole input has been accepted, so a failed load leaves it unchanged.
 */
#include "platform/core/field_codec.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace eng {

std::string jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "a value";
  }
}

Result<int> readInt(const Json& j) {
  // A float such as 3.0 is refused too, since its JSON type is not integer.
  if (!j.is_number_integer()) return Error{"expected an integer, got " + jsonTypeName(j)};
  constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
  // Unsigned values are compared as unsigned: 18446744073709551615 read as int64 would become -1
  // and pass.
  const bool inRange = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(kHighest)
                                              : j.get<std::int64_t>() >= kLowest && j.get<std::int64_t>() <= kHighest;
  if (!inRange)
    return Error{j.dump() + " is out of range for an integer (" + std::to_string(kLowest) + " to " +
                 std::to_string(kHighest) + ")"};
  return static_cast<int>(j.get<std::int64_t>());
}

Result<float> readFloat(const Json& j) {
  if (!j.is_number()) return Error{"expected a number, got " + jsonTypeName(j)};
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    return Error{j.dump() + " is out of range for a number (at most 3.4e38 either way)"};
  return static_cast<float>(d);
}

// The caller's array must hold maxCount floats. Slots past the list's length keep their values,
// which lets callers preset defaults; an error midway leaves earlier slots already overwritten.
Result<void> loadFloats(const Json& j, float* out, std::size_t minCount, std::size_t maxCount, const char* what) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    return Error{std::string("expected ") + what + ", got " + jsonTypeName(j)};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return Error{std::string("expected ") + what + " of numbers"};
    Result<float> read = readFloat(j[i]);
    if (!read) return read.error();
    out[i] = *read;
  }
  return {};
}

Result<void> FieldCodec<Color>::load(Color& c, const Json& j, RefResolver&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
               s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) return Error{"expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\""};
    // Two hex digits become 0 to 1: "#ff8000" gives 1, 128/255 (about 0.502) and 0.
    auto channel = [&](std::size_t at) {
      return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    c = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return {};
  }
  // A three-element list leaves the preset alpha of 1, so the colour is opaque. List values are
  // neither scaled nor clamped.
  float f[4] = {1, 1, 1, 1};
  if (Result<void> read = loadFloats(j, f, 3, 4, "[r, g, b] or [r, g, b, a]"); !read) return read;
  c = {f[0], f[1], f[2], f[3]};
  return {};
}

}  // namespace eng
