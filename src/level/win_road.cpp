/*
 * Carries a single-player win from the finish to the save file by calling other components in
 * turn, with PlayerCollider as the state they share. Helpers are looked up when a step needs them,
 * and a step whose helper is absent does nothing, so a level may lack a gate, an achievement or a
 * review button. The leaf count starts in rateAndSave, which hands it to the video's AdManager and
 * to saveLeaves. saveRewardedLeaves enters at that same save with a raised count.
 */
#include "level/win_road.h"

#include <string>

#include "level/button_controller.h"
#include "level/game_manager.h"
#include "level/level_information.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level/star_calculation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "progress/check_chapter_unlock.h"
#include "progress/save_load_manager.h"
#include "progress/unlock_achievments.h"
#include "services/ad_manager.h"
#include "services/review_button.h"
#include "shared/levels.h"
#include "shared/tags.h"

namespace brindle::win_road {

namespace {

// The reward button shows only when a video is ready to be watched.
void offerRewardedVideo() {
  if (ButtonController* buttons = eng::Engine::current().findObjectOfType<ButtonController>())
    buttons->SetRewardADButtonActive();
}

// The result is not needed here: asking for the total is what reports the all-leaves
// achievement once every level has three.
void countAllLeaves() {
  if (GameManager* manager = GameManager::gameManager.get()) manager->GetPlayerScore();
}

// Only on the last level of chapters 1 to 3, which carry a gate.
void checkChapterGate() {
  if (auto* gate = eng::Engine::current().findObjectOfType<CheckChapterUnlock>()) gate->CheckIfNextChapterIsUnlocked();
}

void reportLevelAchievement() {
  if (auto* achievement = eng::Engine::current().findObjectOfType<UnlockAchievments>()) achievement->UnlockAchievment();
}

void askForReviewAfterReviewLevel() {
  LevelInformation* level = eng::Engine::current().findObjectOfType<LevelInformation>();
  if (!level || level->levelNumber != kReviewLevel) return;
  if (auto* review = eng::Engine::current().findObjectOfType<ReviewButton>())
    review->startCoroutine(review->RequestReviews());
}

}  // namespace

// The offer comes before the rating because rateAndSave hides the reward button again at the full
// leaf count; the other way round it would reappear. The save comes before countAllLeaves and
// checkChapterGate so that both look at totals that include this win.
void run(PlayerCollider& body) {
  body.isWin = true;
  blockInput(body);
  offerRewardedVideo();
  rateAndSave(body);
  countAllLeaves();
  checkChapterGate();
  reportLevelAchievement();
  askForReviewAfterReviewLevel();
}

// The tutorial found here is kept in body.tutorialImage, which becomes null in a level without
// one.
void blockInput(PlayerCollider& body) {
  if (PlayerController* controller = body.playerController.get()) controller->isShootBlocked = true;
  if (eng::GameObject* button = body.buttonRestart.get()) button->setActive(false);
  if (eng::GameObject* button = body.buttonHome.get()) button->setActive(false);
  body.tutorialImage = eng::Engine::current().findWithTag(tag::Tutorial);
  if (eng::GameObject* tutorial = body.tutorialImage.get()) tutorial->setActive(false);
}

// A missing controller counts as 0 shots, and a missing StarCalculation gives 0 leaves, which are
// still passed on to the save.
void rateAndSave(PlayerCollider& body) {
  body.starCalculation = eng::Engine::current().findObjectOfType<StarCalculation>();
  PlayerController* controller = body.playerController.get();
  const int shoots = controller ? controller->shoots : 0;
  const int leaves = body.starCalculation ? body.starCalculation->calculateStars(shoots) : 0;
  // No video can earn a leaf past the most a level gives.
  if (leaves == kMostLeavesPerLevel)
    if (eng::GameObject* reward = eng::Engine::current().findWithTag(tag::RewardVideoButton)) reward->setActive(false);
  if (AdManager* ads = eng::Engine::current().findObjectOfType<AdManager>()) ads->reachedLeaves = leaves;
  saveLeaves(leaves);
}

void saveLeaves(int leaves) {
  GameManager* manager = GameManager::gameManager.get();
  SaveLoadManager* save = SaveLoadManager::saveLoadManager.get();
  const int levelNumber = manager ? manager->GetLevelNumber() : 0;
  // This check has to stand before the subtractions below: the save manager takes positions
  // counted from 0, so level 12 is passed as 11.
  if (levelNumber < kFirstLevel || levelNumber > kLastLevel) {
    eng::log("PlayerCollider: not saved: level number " + std::to_string(levelNumber) + " is outside " +
             std::to_string(kFirstLevel) + " to " + std::to_string(kLastLevel));
    return;
  }
  if (!save) {
    eng::log("PlayerCollider: not saved: no save manager is running");
    return;
  }
  save->UnlockNextLevel(levelNumber - 1);
  save->SaveStars(levelNumber - 1, leaves);
  save->Save();
}

void saveRewardedLeaves(int leaves) {
  saveLeaves(leaves);
  // The gate sees the raised total now.
  checkChapterGate();
}

}  // namespace brindle::win_road
