#pragma once
// The four chapters of the 60 levels and the leaf totals that open chapters 2, 3 and 4.
namespace brindle {

inline constexpr int kAllLeaves = 180;
inline constexpr int kLeavesForChapterTwo = 25;
inline constexpr int kLeavesForChapterThree = 70;
inline constexpr int kLeavesForChapterFour = 115;

// The last level of chapters 1 to 3; chapter 4 holds levels 45 to 60.
inline constexpr int kLastLevelOfChapterOne = 15;
inline constexpr int kLastLevelOfChapterTwo = 30;
inline constexpr int kLastLevelOfChapterThree = 44;

}  // namespace brindle
