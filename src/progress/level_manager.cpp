/*
 * Runs the level select. Start() copies the save's finished levels and leaves, adds up the total,
 * derives from it which chapters are open, and then sets up each level button. From then on
 * NextLevelCanvas() turns the pages using those chapter flags, and loadLevel() leaves for a level
 * through the loading screen when there is one. The flags and the total are worked out once, in
 * Start(), so a save changed later does not show until Start() runs on a new instance.
 */
#include "progress/level_manager.h"

#include <string>

#include "level/loading_screen.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/leaf_total.h"
#include "progress/save_load_manager.h"
#include "shared/levels.h"
#include "shared/tags.h"

namespace brindle {

namespace {

// Shows or hides a widget or a page by its enabled flag; its object stays findable.
template <class T>
void show(const eng::Ref<T>& widget, bool shown) {
  if (T* w = widget.get()) w->setEnabled(shown);
}

// Save entries beyond a short record count as locked and leafless.
std::int32_t entry(const std::vector<std::int32_t>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0;
}

}  // namespace

// The order matters: the colour, the save data and the total must be in place before the loop at
// the end, because setUpButton() reads them all.
void LevelManager::Start() {
  if (eng::Button* back = backButton.get()) back->gameObject().setActive(false);
  show(CanvasScoreTextTwo, false);
  show(CanvasScoreTextThree, false);
  show(CanvasScoreTextFour, false);
  show(CanvasScoreTextFive, false);
  show(leafFourImage, true);
  show(canvasLevel1, true);
  show(canvasLevel2, false);
  show(canvasLevel3, false);
  show(canvasLevel4, false);

  filledStar = eng::Color{0, 1, 0, 1};

  if (SaveLoadManager* save = SaveLoadManager::saveLoadManager.get()) {
    levelPermisson = save->finishedLevel;
    levelStars = save->starsLevel;
  } else {
    eng::log("LevelManager: no save manager; every level shows as locked");
  }
  // The sum starts from what leaveScoreTotal already holds, so running this twice on one instance
  // would count the leaves twice.
  leaveScoreTotal = leafTotal(levelStars, leaveScoreTotal);

  const std::string total = std::to_string(leaveScoreTotal);
  const auto outOf = [&total](int target) { return total + " / " + std::to_string(target); };
  if (eng::Text* t = leaveScoreText.get()) t->setText(outOf(kAllLeaves));
  // Each page's text names the target of the chapter after it, so page one with 18 leaves reads
  // "18 / 25".
  if (eng::Text* t = CanvasScoreTextOne.get()) t->setText(outOf(kLeavesForChapterTwo));
  if (eng::Text* t = CanvasScoreTextTwo.get()) t->setText(outOf(kLeavesForChapterThree));
  if (eng::Text* t = CanvasScoreTextFour.get()) t->setText(outOf(kLeavesForChapterFour));
  if (eng::Text* t = CanvasScoreTextFive.get()) t->setText(total + " / 115");

  // Each chapter also needs the one before it: 80 leaves open chapters 2 and 3 (25 and 70) but not
  // 4 (115).
  canvasTwoisFree = leaveScoreTotal >= kLeavesForChapterTwo;
  canvasThreeisFree = canvasTwoisFree && leaveScoreTotal >= kLeavesForChapterThree;
  canvasFourisFree = canvasThreeisFree && leaveScoreTotal >= kLeavesForChapterFour;

  if (eng::Button* next = nextButton.get()) next->setInteractable(canvasTwoisFree);

  for (std::size_t i = 0; i < levelButton.size(); ++i) setUpButton(i);
}

// Gives one button its state. A locked level keeps its lock, loses its number and gets no leaves
// coloured; an open one loses the lock and shows the leaves won.
void LevelManager::setUpButton(std::size_t index) {
  eng::Button* button = levelButton[index].get();
  if (!button) return;
  if (entry(levelPermisson, index) != 1) {
    button->setInteractable(false);
    DecativateLevelText(button);
    return;
  }
  // The first level of the last chapter also needs the chapter's leaves, even once the
  // level before it is won; until then it keeps its lock and number.
  const bool firstOfLastChapter = levelButton.size() >= 16 && index == levelButton.size() - 16;
  // With 60 buttons this is index 44, level 45. The size test in front keeps the unsigned
  // subtraction from wrapping round on a short list.
  if (firstOfLastChapter && leaveScoreTotal < kLeavesForChapterFour) {
    button->setInteractable(false);
  } else {
    button->setInteractable(true);
    DeactivateLocket(button);
  }
  // Must come before colourLeaves(), which colours whichever images starOne to starThree refer to
  // at that moment.
  getStarImage(button);
  colourLeaves(entry(levelStars, index));
}

void LevelManager::colourLeaves(int leaves) {
  const eng::Ref<eng::Image>* won[] = {&starOne, &starTwo, &starThree};
  // A count outside the range colours nothing, so a damaged save entry cannot index past the
  // array. A count of 2 colours the first and second leaf.
  if (leaves < 1 || leaves > kMostLeavesPerLevel) return;
  for (int i = 0; i < leaves; ++i)
    if (eng::Image* leaf = won[i]->get()) leaf->color = filledStar;
}

// Finds the button's leaves by tag, not by order, so the images may be arranged freely beneath it.
// Every image goes into starImage, tagged or not.
void LevelManager::getStarImage(eng::Button* button) {
  // A button that lacks one of its leaves must not colour the previous button's leaf.
  starOne.reset();
  starTwo.reset();
  starThree.reset();
  starImage.clear();
  if (!button) return;
  for (eng::Image* image : button->gameObject().getComponentsInChildren<eng::Image>()) {
    starImage.emplace_back(image);
    const eng::GameObject& object = image->gameObject();
    if (object.compareTag(tag::Star1))
      starOne = image;
    else if (object.compareTag(tag::Star2))
      starTwo = image;
    else if (object.compareTag(tag::Star3))
      starThree = image;
  }
}

// Looks at direct children only and switches off the image, leaving the lock's object active.
void LevelManager::DeactivateLocket(eng::Button* button) {
  for (eng::GameObject* child : button->gameObject().transform().children())
    if (child->compareTag(tag::Locket))
      if (eng::Image* lock = child->getComponent<eng::Image>()) lock->setEnabled(false);
}

void LevelManager::DecativateLevelText(eng::Button* button) {
  if (eng::Text* number = button->gameObject().getComponentInChildren<eng::Text>()) number->setEnabled(false);
}

// The arrows are hidden through their objects, while nextWorks only decides whether a visible next
// arrow can be pressed. A closed chapter thus still shows its arrow, which is the state
// ChapterLockHint looks for.
void LevelManager::showPagingButtons(bool back, bool next, bool nextWorks) {
  if (eng::Button* b = backButton.get()) b->gameObject().setActive(back);
  if (eng::Button* n = nextButton.get()) {
    n->gameObject().setActive(next);
    n->setInteractable(nextWorks);
  }
}

// Moves by inc pages from the present one; pages count from 0, so 1 on page 0 shows chapter 2.
// ChapterLockHint reads activeCanvas as the page number, so the two must keep the same counting.
void LevelManager::NextLevelCanvas(int inc) {
  activeCanvas += inc;
  switch (activeCanvas) {
    case -1:
      // Stepping back from the first page stays there, and the widgets need no change.
      activeCanvas = 0;
      break;
    case 0:
      showPagingButtons(false, true, canvasTwoisFree);
      show(canvasLevel1, true);
      show(canvasLevel2, false);
      show(canvasLevel3, false);
      show(canvasLevel4, false);
      show(CanvasScoreTextOne, true);
      show(CanvasScoreTextTwo, false);
      show(CanvasScoreTextThree, false);
      show(CanvasScoreTextFour, false);
      show(CanvasScoreTextFive, false);
      show(leafFourImage, true);
      break;
    case 1:
      showPagingButtons(true, true, canvasThreeisFree);
      show(canvasLevel1, false);
      show(canvasLevel2, true);
      show(canvasLevel3, false);
      show(CanvasScoreTextOne, false);
      show(CanvasScoreTextTwo, true);
      show(CanvasScoreTextThree, false);
      show(CanvasScoreTextFour, false);
      show(CanvasScoreTextFive, false);
      show(leafFourImage, true);
      break;
    case 2:
      showPagingButtons(true, true, canvasFourisFree);
      show(canvasLevel1, false);
      show(canvasLevel2, false);
      show(canvasLevel3, true);
      show(canvasLevel4, false);
      show(CanvasScoreTextOne, false);
      show(CanvasScoreTextTwo, false);
      show(CanvasScoreTextThree, false);
      show(CanvasScoreTextFour, true);
      show(CanvasScoreTextFive, true);
      show(leafFourImage, true);
      break;
    case 3:
      // The last page has nothing after it, so the next arrow goes away altogether, and with it
      // the lock hint.
      showPagingButtons(true, false, false);
      show(canvasLevel1, false);
      show(canvasLevel2, false);
      show(canvasLevel3, false);
      show(canvasLevel4, true);
      show(CanvasScoreTextThree, false);
      show(CanvasScoreTextFour, false);
      show(CanvasScoreTextFive, false);
      show(leafFourImage, false);
      break;
    default:
      break;
  }
}

void LevelManager::loadLevel(int level) {
  // Level scenes sit one place after their level number: level 15 is scene 16.
  const int scene = level + 1;
  if (LoadingScreen* screen = loading.get()) {
    screen->loadAsyncScene(scene);
  } else {
    eng::log("LevelManager: no loading screen in this scene; loading scene " + std::to_string(scene) + " at once");
    eng::Engine::current().loadScene(scene);
  }
}

// Takes the scene's name as it stands, without the shift by one that level numbers get.
void LevelManager::loadLevel(const std::string& level) {
  if (LoadingScreen* screen = loading.get()) {
    screen->loadAsyncScene(level);
  } else {
    eng::log("LevelManager: no loading screen in this scene; loading scene " + level + " at once");
    eng::Engine::current().loadScene(level);
  }
}

ENG_KIND(LevelManager) {
  k.field("levelButton", &LevelManager::levelButton);
  k.field("loading", &LevelManager::loading);
  k.field("canvasLevel1", &LevelManager::canvasLevel1);
  k.field("canvasLevel2", &LevelManager::canvasLevel2);
  k.field("canvasLevel3", &LevelManager::canvasLevel3);
  k.field("canvasLevel4", &LevelManager::canvasLevel4);
  k.field("leaveScoreText", &LevelManager::leaveScoreText);
  k.field("CanvasScoreTextOne", &LevelManager::CanvasScoreTextOne);
  k.field("CanvasScoreTextTwo", &LevelManager::CanvasScoreTextTwo);
  k.field("CanvasScoreTextThree", &LevelManager::CanvasScoreTextThree);
  k.field("CanvasScoreTextFour", &LevelManager::CanvasScoreTextFour);
  k.field("CanvasScoreTextFive", &LevelManager::CanvasScoreTextFive);
  k.field("leafFourImage", &LevelManager::leafFourImage);
  k.field("backButton", &LevelManager::backButton);
  k.field("nextButton", &LevelManager::nextButton);
  // loadLevel has two overloads, so the cast picks the one meant, and each is registered under its
  // own name.
  k.op("loadLevel", static_cast<void (LevelManager::*)(int)>(&LevelManager::loadLevel));
  k.op("loadLevelByName", static_cast<void (LevelManager::*)(const std::string&)>(&LevelManager::loadLevel));
  k.op("NextLevelCanvas", &LevelManager::NextLevelCanvas);
}

}  // namespace brindle
