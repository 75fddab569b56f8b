#pragma once
// The level-select screen: locks and unlocks the 60 level buttons from the save record,
// colours the leaves won on each, shows the leaf total against all leaves and against the
// next chapter's target, and pages between the four chapter pages.
//
// Everything is worked out once when the screen starts; the totals and the free chapters
// do not change while it is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace eng {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace eng

namespace brindle {

class LoadingScreen;

class LevelManager : public eng::Component {
 public:
  // In level order: button i starts level i + 1 and shows save entry i.
  std::vector<eng::Ref<eng::Button>> levelButton;
  // The save record's open levels and best leaf counts, taken at start.
  std::vector<std::int32_t> levelPermisson;
  std::vector<std::int32_t> levelStars;
  // The colour of a won leaf.
  eng::Color filledStar{0, 1, 0, 1};
  eng::Ref<LoadingScreen> loading;
  // The leaf images of the button being processed.
  eng::Ref<eng::Image> starOne;
  eng::Ref<eng::Image> starTwo;
  eng::Ref<eng::Image> starThree;
  // Every image under the button being processed.
  std::vector<eng::Ref<eng::Image>> starImage;
  // The four chapter pages.
  eng::Ref<eng::Canvas> canvasLevel1;
  eng::Ref<eng::Canvas> canvasLevel2;
  eng::Ref<eng::Canvas> canvasLevel3;
  eng::Ref<eng::Canvas> canvasLevel4;
  // The page shown, 0 to 3.
  int activeCanvas = 0;
  // Chapters 2, 3 and 4 may be paged to.
  bool canvasTwoisFree = false;
  bool canvasThreeisFree = false;
  bool canvasFourisFree = false;
  // The total against all leaves, shown on every page.
  eng::Ref<eng::Text> leaveScoreText;
  // The total against the next chapter's target, one text per page state; the third one
  // is always hidden.
  eng::Ref<eng::Text> CanvasScoreTextOne;
  eng::Ref<eng::Text> CanvasScoreTextTwo;
  eng::Ref<eng::Text> CanvasScoreTextThree;
  eng::Ref<eng::Text> CanvasScoreTextFour;
  eng::Ref<eng::Text> CanvasScoreTextFive;
  // The leaf icon beside the chapter target texts.
  eng::Ref<eng::Image> leafFourImage;
  int leaveScoreTotal = 0;
  // The paging buttons; they call NextLevelCanvas with -1 and +1.
  eng::Ref<eng::Button> backButton;
  eng::Ref<eng::Button> nextButton;

  void Start() override;

  // A level button passes k; the scene with build index k + 1 loads behind the loading image.
  void loadLevel(int level);
  // The same for a scene named in the editor (the first level goes through the story).
  void loadLevel(const std::string& level);
  // Pages back (-1) or forward (+1).
  void NextLevelCanvas(int inc);
  // Takes the button's leaf images into starOne, starTwo and starThree.
  void getStarImage(eng::Button* button);

 private:
  void DeactivateLocket(eng::Button* button);
  void DecativateLevelText(eng::Button* button);
  void setUpButton(std::size_t index);
  void colourLeaves(int leaves);
  void showPagingButtons(bool back, bool next, bool nextWorks);
};

}  // namespace brindle
