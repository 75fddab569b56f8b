#pragma once
// Levels, leaves and chapters: the numbers the whole game counts with. Level numbers are
// 1-based; a level earns 0 to 3 leaves; four chapters open one after another on leaf totals.
namespace brindle {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 60;

// Winning this level asks the store for a review.
inline constexpr int kReviewLevel = 20;

inline constexpr int kMostLeavesPerLevel = 3;
inline constexpr int kAllLeaves = kMostLeavesPerLevel * kLastLevel;
static_assert(kAllLeaves == 180);

// The leaf totals that open chapters 2, 3 and 4.
inline constexpr int kLeavesForChapterTwo = 25;
inline constexpr int kLeavesForChapterThree = 70;
inline constexpr int kLeavesForChapterFour = 115;

// The last level of chapters 1 to 3; chapter 4 holds levels 45 to 60.
inline constexpr int kLastLevelOfChapterOne = 15;
inline constexpr int kLastLevelOfChapterTwo = 30;
inline constexpr int kLastLevelOfChapterThree = 44;

}  // namespace brindle
