#pragma once
// The languages the game speaks, by the device's system-language number. Each screen keeps
// its own table of texts with a row for each of these and a fallback row for any other
// number (a Japanese device, a "Language" of 0): the row is chosen by exact number only.
#include <array>
#include <utility>

namespace brindle::language {

inline constexpr int English = 10;
inline constexpr int French = 14;
inline constexpr int German = 15;
inline constexpr int Italian = 21;
inline constexpr int Portuguese = 28;
inline constexpr int Spanish = 34;

// The row of `language` in a screen's table, or `fallback` when no row has that number.
template <class Row, std::size_t N>
const Row& rowFor(const std::array<std::pair<int, Row>, N>& rows, const Row& fallback, int language) {
  for (const auto& [number, row] : rows)
    if (number == language) return row;
  return fallback;
}

}  // namespace brindle::language
