#pragma once
// The single-player win, from the creature resting in the finish area to the saved record,
// as one road whose steps run in a fixed order (win_road.cpp lists them in that order).
// The creature body sets out on it once per scene load; the rewarded video joins it later
// at its save step, with one more leaf.
namespace brindle {

class PlayerCollider;

namespace win_road {

// The whole road: marks the level won, blocks input, offers the video, rates and saves,
// counts every leaf, then the chapter gate, the level's achievement and, after the review
// level, the review request.
void run(PlayerCollider& body);

// The steps the creature body also offers on their own (SetButtonsInactive, SaveGame,
// UnlockChapterAndSave):
// Blocks the next shot and hides the in-level buttons and any tutorial overlay.
void blockInput(PlayerCollider& body);
// Rates the shots (showing the win screen), tells the rewarded video the leaves reached
// and saves them.
void rateAndSave(PlayerCollider& body);
// Opens the next level and keeps the better leaf count for this one, then writes the file.
void saveLeaves(int leaves);
// After a rewarded video: saves the raised count and lets the chapter gate look again.
void saveRewardedLeaves(int leaves);

}  // namespace win_road
}  // namespace brindle
