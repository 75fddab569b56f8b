/*
 * Decides on a chapter's last level whether the way on stays open. Start() finds out which level
 * this is, CheckIfNextChapterIsUnlocked() picks that level's target and compares the player's
 * leaves with it, and DeactivateNextLevelButton() swaps the buttons when they fall short. On other
 * levels the check changes nothing.
 */
#include "progress/check_chapter_unlock.h"

#include <string>

#include "level/game_manager.h"
#include "level/level_information.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace brindle {

// The level settings win over a level set beforehand, which stays only when the scene has no
// LevelInformation.
void CheckChapterUnlock::Start() {
  if (LevelInformation* settings = eng::Engine::current().findObjectOfType<LevelInformation>())
    level = settings->levelNumber;
}

void CheckChapterUnlock::CheckIfNextChapterIsUnlocked() {
  GameManager* game = GameManager::gameManager.get();
  if (!game) {
    eng::log("CheckChapterUnlock: no game manager; the chapter gate stays open");
    return;
  }
  const int total = game->GetPlayerScore();

  int target = 0;
  switch (level) {
    case kLastLevelOfChapterOne:
      target = unlockChapterOne;
      break;
    case kLastLevelOfChapterTwo:
      target = unlockChapterTwo;
      break;
    case kLastLevelOfChapterThree:
      target = unlockLastLevel;
      break;
    default:
      return;
  }
  // Reaching the target exactly is enough: after level 15, 25 leaves pass, while 22 close the gate
  // and show "22 / 25 ".
  if (total >= target) return;

  DeactivateNextLevelButton();
  if (eng::GameObject* holder = scoreText.get())
    if (eng::Text* text = holder->getComponentInChildren<eng::Text>(true))
      text->setText(std::to_string(total) + " / " + std::to_string(target) + " ");
}

void CheckChapterUnlock::DeactivateNextLevelButton() {
  if (eng::GameObject* next = NextLevelButton.get()) next->setActive(false);
  if (eng::GameObject* dummy = dummyButton.get()) dummy->setActive(true);
  // The holder starts hidden, so it is switched on here, before the caller writes the total into
  // its text.
  if (eng::GameObject* score = scoreText.get()) score->setActive(true);
}

ENG_KIND(CheckChapterUnlock) {
  k.field("level", &CheckChapterUnlock::level);
  k.field("unlockChapterOne", &CheckChapterUnlock::unlockChapterOne);
  k.field("unlockChapterTwo", &CheckChapterUnlock::unlockChapterTwo);
  k.field("unlockLastLevel", &CheckChapterUnlock::unlockLastLevel);
  k.field("NextLevelButton", &CheckChapterUnlock::NextLevelButton);
  k.field("dummyButton", &CheckChapterUnlock::dummyButton);
  k.field("scoreText", &CheckChapterUnlock::scoreText);
  k.op("CheckIfNextChapterIsUnlocked", &CheckChapterUnlock::CheckIfNextChapterIsUnlocked);
  k.op("DeactivateNextLevelButton", &CheckChapterUnlock::DeactivateNextLevelButton);
}

}  // namespace brindle
