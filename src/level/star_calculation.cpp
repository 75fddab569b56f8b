/*
 * Rates a win by the shots used beyond the bonus shots and presents the result. `calculateStars`
 * is the full path: sound, rating, animation, win canvas, then the count handed back to the
 * caller. `PlayRewardVideoAnimation` repeats only the sound and animation for a count it is given.
 * Both rely on the references that `Start` fills, and a step whose reference is empty is skipped.
 */
#include "level/star_calculation.h"

#include <string>

#include "level/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "shared/preference_keys.h"
#include "shared/tags.h"

namespace brindle {

void StarCalculation::Start() {
  winAudio = gameObject().getComponent<eng::AudioSource>();
  if (eng::GameObject* screen = eng::Engine::current().findWithTag(tag::WinScreenStars)) {
    leaveAnimator = screen->getComponent<eng::Animator>();
    winScreen = screen->getComponent<eng::Canvas>();
  }
}

int StarCalculation::leavesFor(int shoots, int bonusShoots) {
  // With 2 bonus shots, 3 shots give 1 and so 3 leaves, 5 give 3 and 2 leaves, 7 give 5 and 1
  // leaf, 8 give 6 and none. Fewer shots than the allowance make this negative, which still earns
  // 3.
  const int overAllowance = shoots - bonusShoots;
  if (overAllowance <= 1) return 3;
  if (overAllowance <= 3) return 2;
  if (overAllowance <= 5) return 1;
  return 0;
}

std::string_view StarCalculation::animationStateFor(int leaves) {
  switch (leaves) {
    case 1:
      return "1_Leave";
    case 2:
      return "2_Leave";
    case 3:
      return "3_Leave";
    default:
      return {};
  }
}

void StarCalculation::playWinSound() {
  // Only a stored value of exactly 1 lets the sound play.
  if (pref::read(eng::Engine::current().prefs(), pref::star_rating::SoundOn) != 1) return;
  if (eng::AudioSource* sound = winAudio.get()) sound->play();
}

void StarCalculation::playLeaves(int leaves) {
  std::string_view state = animationStateFor(leaves);
  // For 0 leaves the state is empty and the animator is left as it is.
  if (eng::Animator* animator = leaveAnimator.get(); animator && !state.empty()) animator->play(std::string(state));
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
  if (eng::Canvas* screen = winScreen.get()) screen->setEnabled(true);
  return leaves;
}

void StarCalculation::PlayRewardVideoAnimation(int leaves) {
  playWinSound();
  playLeaves(leaves);
}

ENG_KIND(StarCalculation) {
  k.op("calculateStars", &StarCalculation::calculateStars);
  k.op("PlayRewardVideoAnimation", &StarCalculation::PlayRewardVideoAnimation);
}

}  // namespace brindle
