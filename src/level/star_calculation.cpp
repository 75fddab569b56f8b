/*
 * Rates a finished level and presents the result. calculateStars takes the bonus shots from the
 * GameManager, or 0 without one, turns the excess into a leaf count, starts sound and animation,
 * enables the win screen and returns the count. Sound, animator and canvas are looked up in Start,
 * so Start has to run first.
 */
#include "level/star_calculation.h"

#include <string>

#include "level/by_kind.h"
#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/storage/preferences.h"

namespace brindle {

void StarCalculation::Start() {
  winAudio = componentByKind(&gameObject(), kinds::kAudioSource);
  eng::GameObject* screen = eng::Engine::current().findWithTag("WinScreenStars");
  leaveAnimator = componentByKind(screen, kinds::kAnimator);
  winScreen = componentByKind(screen, kinds::kCanvas);
}

// Six shots with a bonus of 3 are 3 over, which gives 2 leaves; fewer shots than the bonus make
// the excess negative and still give 3.
int StarCalculation::leavesFor(int shoots, int bonusShoots) {
  const int overAllowance = shoots - bonusShoots;
  if (overAllowance <= 1) return 3;
  if (overAllowance <= 3) return 2;
  if (overAllowance <= 5) return 1;
  return 0;
}

std::string_view StarCalculation::animationStateFor(int leaves) {
  switch (leaves) {
    case 1: return "1_Leave";
    case 2: return "2_Leave";
    case 3: return "3_Leave";
    default: return {};
  }
}

void StarCalculation::playWinSound() {
  if (eng::Engine::current().prefs().getInt("SoundOn", 1) == 1) callByName(winAudio.get(), "Play");
}

void StarCalculation::playLeaves(int leaves) {
  std::string_view state = animationStateFor(leaves);
  // No leaves means no animation; calculateStars still shows the win screen.
  if (!state.empty()) callByName(leaveAnimator.get(), "Play", std::string(state));
}

int StarCalculation::calculateStars(int shoots) {
  eng::Engine& engine = eng::Engine::current();
  GameManager* manager = GameManager::gameManager.get();
  const int bonusShoots = manager ? manager->GetBonusShoots() : 0;
  eng::log("StarCalculation: LevelIndex: " + std::to_string(engine.activeSceneIndex()) +
           " / BonusShoots: " + std::to_string(bonusShoots));
  playWinSound();
  const int leaves = leavesFor(shoots, bonusShoots);
  playLeaves(leaves);
  setEnabledIfPresent(winScreen.get(), true);
  return leaves;
}

// Leaves the win screen as it is, unlike calculateStars.
void StarCalculation::PlayRewardVideoAnimation(int leaves) {
  playWinSound();
  playLeaves(leaves);
}

ENG_KIND(StarCalculation) {
  k.op("calculateStars", &StarCalculation::calculateStars);
  k.op("PlayRewardVideoAnimation", &StarCalculation::PlayRewardVideoAnimation);
}

}  // namespace brindle
