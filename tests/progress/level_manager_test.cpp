/*
 * Checks how LevelManager turns a save record into the look of the level-select screen: which
 * levels are open, which leaves are green, what the totals read and what paging shows. A test
 * fills the two progress vectors of SaveLoadManager, builds the widgets in code, runs one frame
 * and reads the widgets back. The record has to be filled before that frame, since the expected
 * look is the one the screen takes on when it starts. Paging is driven by calling NextLevelCanvas
 * directly, with no clicks and no scene file.
 */
#include "progress/level_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/save_load_manager.h"

namespace {

using brindle::LevelManager;
using brindle::SaveLoadManager;

constexpr eng::Color kGreen{0, 1, 0, 1};
// The look every image starts with here, so a leaf that still compares equal to it was left
// uncoloured by the manager.
constexpr eng::Color kUnwon{0.3f, 0.3f, 0.3f, 0.6f};
// Adds up to 60 levels. The pages therefore begin at levels 1, 16, 31 and 45.
constexpr std::array<int, 4> kPageSizes{15, 15, 14, 16};

// Pointers to one button's widgets, which live in the engine; they are good only until restart()
// replaces it. leaves[0] is the image tagged "Star1".
struct LevelButtonParts {
  eng::Button* button = nullptr;
  eng::Text* number = nullptr;
  eng::Image* lock = nullptr;
  std::array<eng::Image*, 3> leaves{};
};

// A level-select screen built the way the scene lays it out: four pages holding 15, 15,
// 14 and 16 level buttons, each with its number, a lock and three leaves.
class LevelSelectTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  // Declared after dir, so it is destroyed first and its data directory outlives it.
  std::unique_ptr<eng::Engine> engine;
  SaveLoadManager* save = nullptr;
  // This and the widget pointers below are set by buildScreen. After a restart() they still point
  // into the old engine until the screen is built again.
  LevelManager* manager = nullptr;
  std::array<eng::Canvas*, 4> pages{};
  std::vector<LevelButtonParts> buttons;
  std::array<eng::Text*, 5> targetTexts{};
  eng::Text* totalText = nullptr;
  eng::Image* leafIcon = nullptr;
  eng::Button* back = nullptr;
  eng::Button* next = nullptr;

  void SetUp() override { restart(); }

  // A fresh run with no save file and no screen yet.
  void restart() {
    // buildScreen appends to this list, so without the clear a second case in the same test would
    // still read the widgets of the first at the low indices.
    buttons.clear();
    // Drops the old engine before the new one is made; assigning over it would have both alive for
    // a moment.
    engine.reset();
    eng::EngineConfig config;
    config.logToStderr = false;
    config.dataDir = dir.path();
    engine = std::make_unique<eng::Engine>(config);
    save = engine->createObject("Managers")->addComponent<SaveLoadManager>();
  }

  eng::Text* addText(const std::string& name, eng::GameObject* parent) {
    return engine->createObject(name, parent)->addComponent<eng::Text>();
  }
  eng::Image* addImage(const std::string& name, const std::string& tag, eng::GameObject* parent) {
    eng::GameObject* object = engine->createObject(name, parent);
    object->tag = tag;
    auto* image = object->addComponent<eng::Image>();
    // Stands in for the scene's own colour, so that a change made by the manager can be seen.
    image->color = kUnwon;
    return image;
  }
  eng::Button* addButton(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* object = engine->createObject(name, parent);
    object->addComponent<eng::Image>();
    return object->addComponent<eng::Button>();
  }

  // The manager is added before its references are filled in, so no frame may run until this
  // returns. startScreen keeps that order; a test that alters the widgets first calls this and
  // runs the frame itself.
  void buildScreen() {
    eng::GameObject* root = engine->createObject("LevelSelect");
    root->addComponent<eng::Canvas>();
    manager = root->addComponent<LevelManager>();
    // Counts on across the pages, so level n sits at index n - 1 both in buttons and in the
    // manager's levelButton list.
    int level = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      eng::GameObject* page = engine->createObject("Chapter" + std::to_string(p + 1), root);
      pages[p] = page->addComponent<eng::Canvas>();
      for (int k = 0; k < kPageSizes[p]; ++k, ++level) {
        LevelButtonParts parts;
        parts.button = addButton("Level" + std::to_string(level), page);
        eng::GameObject* holder = &parts.button->gameObject();
        parts.number = addText("Number", holder);
        parts.number->text = std::to_string(level);
        parts.lock = addImage("Lock", "Locket", holder);
        for (int s = 0; s < 3; ++s)
          parts.leaves[static_cast<std::size_t>(s)] =
              addImage("Leaf" + std::to_string(s + 1), "Star" + std::to_string(s + 1), holder);
        buttons.push_back(parts);
        manager->levelButton.emplace_back(parts.button);
      }
    }
    manager->canvasLevel1 = pages[0];
    manager->canvasLevel2 = pages[1];
    manager->canvasLevel3 = pages[2];
    manager->canvasLevel4 = pages[3];
    totalText = addText("Total", root);
    manager->leaveScoreText = totalText;
    const char* names[] = {"TargetOne", "TargetTwo", "TargetThree", "TargetFour", "TargetFive"};
    for (std::size_t t = 0; t < targetTexts.size(); ++t) targetTexts[t] = addText(names[t], root);
    manager->CanvasScoreTextOne = targetTexts[0];
    manager->CanvasScoreTextTwo = targetTexts[1];
    manager->CanvasScoreTextThree = targetTexts[2];
    manager->CanvasScoreTextFour = targetTexts[3];
    manager->CanvasScoreTextFive = targetTexts[4];
    // Carries neither the lock's tag nor a leaf's, as it belongs to no level.
    leafIcon = addImage("LeafIcon", "Untagged", root);
    manager->leafFourImage = leafIcon;
    back = addButton("Back", root);
    next = addButton("Next", root);
    manager->backButton = back;
    manager->nextButton = next;
  }

  // Opens levels 1 to `opened` and spreads `total` leaves over them, three a level.
  void setProgress(int opened, int total) {
    // Entry i stands for level i + 1: with opened = 3, entries 0 to 2 are set and level 4 is the
    // first locked one.
    for (int i = 0; i < opened; ++i) save->finishedLevel[static_cast<std::size_t>(i)] = 1;
    // A total of 25 gives eight levels three leaves and the ninth one. The spread ignores
    // `opened`, and the total must fit in three times the length of starsLevel, as the index is
    // not checked.
    for (int i = 0; total > 0; ++i) {
      save->starsLevel[static_cast<std::size_t>(i)] = std::min(total, 3);
      total -= save->starsLevel[static_cast<std::size_t>(i)];
    }
  }

  // Call it after the record is set: the one frame run here is the one whose result the tests
  // read.
  void startScreen() {
    buildScreen();
    engine->runFrame(1.0 / 60);
  }

  // Reads the component's own flag only. A number on a hidden page still counts as shown if it is
  // enabled itself.
  bool shown(const eng::Component* c) const { return c->enabled(); }
  std::array<bool, 4> pagesShown() const {
    return {shown(pages[0]), shown(pages[1]), shown(pages[2]), shown(pages[3])};
  }
  std::array<bool, 5> targetsShown() const {
    return {shown(targetTexts[0]), shown(targetTexts[1]), shown(targetTexts[2]), shown(targetTexts[3]),
            shown(targetTexts[4])};
  }
};

TEST_F(LevelSelectTest, TheTotalIsShownAgainstAllLeavesAndEveryChapterTarget) {
  setProgress(10, 24);
  startScreen();
  EXPECT_EQ(manager->leaveScoreTotal, 24);
  EXPECT_EQ(totalText->text, "24 / 180");
  EXPECT_EQ(targetTexts[0]->text, "24 / 25");
  EXPECT_EQ(targetTexts[1]->text, "24 / 70");
  // The third target text stays empty, while the fourth and fifth both carry chapter 4's target of
  // 115. The texts are filled even while hidden: only the first is shown on this page.
  EXPECT_EQ(targetTexts[2]->text, "");
  EXPECT_EQ(targetTexts[3]->text, "24 / 115");
  EXPECT_EQ(targetTexts[4]->text, "24 / 115");
  EXPECT_EQ(targetsShown(), (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_TRUE(shown(leafIcon));
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(manager->activeCanvas, 0);
  EXPECT_FALSE(back->gameObject().activeSelf());
  EXPECT_TRUE(next->gameObject().activeSelf());
}

TEST_F(LevelSelectTest, ChaptersOpenAtTheirLeafTargets) {
  struct Case {
    int total;
    bool two, three, four;
  };
  // Each target is tried one leaf short and exactly met: 24 and 25, 69 and 70, 114 and 115. All
  // sixty levels are open, so only the leaves can decide.
  for (Case c : {Case{0, false, false, false}, Case{24, false, false, false}, Case{25, true, false, false},
                 Case{69, true, false, false}, Case{70, true, true, false}, Case{114, true, true, false},
                 Case{115, true, true, true}, Case{180, true, true, true}}) {
    restart();
    setProgress(60, c.total);
    startScreen();
    SCOPED_TRACE(c.total);
    EXPECT_EQ(manager->canvasTwoisFree, c.two);
    EXPECT_EQ(manager->canvasThreeisFree, c.three);
    EXPECT_EQ(manager->canvasFourisFree, c.four);
    EXPECT_EQ(next->interactable, c.two);  // page 0: next works only when chapter 2 is free
  }
}

TEST_F(LevelSelectTest, OpenLevelsReactAndLoseTheirLockLockedOnesHideTheirNumber) {
  setProgress(3, 0);
  startScreen();
  // Five buttons take in both sides of the border between level 3, the last open one, and level 4.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    const bool open = i < 3;
    EXPECT_EQ(buttons[static_cast<std::size_t>(i)].button->interactable, open);
    EXPECT_EQ(shown(buttons[static_cast<std::size_t>(i)].lock), !open);
    EXPECT_EQ(shown(buttons[static_cast<std::size_t>(i)].number), open);
  }
  EXPECT_FALSE(buttons[59].button->interactable);
}

TEST_F(LevelSelectTest, WonLeavesAreColouredGreenOnTheirButton) {
  setProgress(5, 0);
  // Replaces the whole record with 101 entries, more than the sixty buttons, so the entries past
  // the last button must do no harm.
  save->starsLevel = std::vector<std::int32_t>(101, 0);
  save->starsLevel[0] = 3;
  save->starsLevel[1] = 2;
  save->starsLevel[2] = 1;
  save->starsLevel[3] = 0;
  save->starsLevel[6] = 3;  // won earlier but locked now (a damaged record): shows nothing
  startScreen();
  const std::array<std::array<bool, 3>, 5> expected{
      {{true, true, true}, {true, true, false}, {true, false, false}, {false, false, false}, {false, false, false}}};
  // Leaves fill from the first: a count of 2 colours leaves 1 and 2 and leaves the third as it
  // was.
  for (std::size_t b = 0; b < expected.size(); ++b)
    for (std::size_t s = 0; s < 3; ++s)
      EXPECT_EQ(buttons[b].leaves[s]->color == kGreen, expected[b][s]) << "level " << b + 1 << " leaf " << s + 1;
  for (eng::Image* leaf : buttons[6].leaves) EXPECT_EQ(leaf->color, kUnwon);
}

// Level 1 has won one leaf and level 2 all three. If the gap in level 2 made the colouring slip
// back by one image, the second or third leaf of level 1 would turn green.
TEST_F(LevelSelectTest, AButtonWithoutOneOfItsLeavesNeverColoursTheButtonBefore) {
  setProgress(2, 0);
  save->starsLevel[0] = 1;
  save->starsLevel[1] = 3;
  buildScreen();
  // Has to happen between building and the first frame, which is why startScreen is not used. The
  // destroyed leaf's pointer is not read again.
  engine->destroy(&buttons[1].leaves[1]->gameObject());
  engine->runFrame(1.0 / 60);
  EXPECT_EQ(buttons[0].leaves[0]->color, kGreen);
  EXPECT_EQ(buttons[0].leaves[1]->color, kUnwon);
  EXPECT_EQ(buttons[1].leaves[0]->color, kGreen);
  EXPECT_EQ(buttons[1].leaves[2]->color, kGreen);
}

TEST_F(LevelSelectTest, LevelFortyFiveNeedsTheLastChaptersLeavesEvenWhenLevelFortyFourIsWon) {
  for (int total : {114, 115}) {
    restart();
    setProgress(45, total);  // level 44 won: entry 44 open
    startScreen();
    SCOPED_TRACE(total);
    // Index 44 is level 45, the first of chapter 4. Entry 44 is set in both cases, so the step
    // from 114 to 115 leaves alone changes the result.
    const LevelButtonParts& level45 = buttons[44];
    const bool playable = total >= 115;
    EXPECT_EQ(level45.button->interactable, playable);
    EXPECT_EQ(shown(level45.lock), !playable);
    // Unlike other locked levels, this one keeps its number beside the lock.
    EXPECT_TRUE(shown(level45.number));
    EXPECT_TRUE(buttons[43].button->interactable);
    EXPECT_FALSE(shown(buttons[43].lock));
  }
}

TEST_F(LevelSelectTest, ALockedLevelFortyFiveShowsItsLeaves) {
  setProgress(45, 100);
  // The 100 leaves lie on the first 34 levels, so this makes 102, still under 115: the level stays
  // locked although its entry is open.
  save->starsLevel[44] = 2;  // played before the record lost leaves elsewhere
  startScreen();
  EXPECT_FALSE(buttons[44].button->interactable);
  EXPECT_EQ(buttons[44].leaves[0]->color, kGreen);
  EXPECT_EQ(buttons[44].leaves[1]->color, kGreen);
  EXPECT_EQ(buttons[44].leaves[2]->color, kUnwon);
}

TEST_F(LevelSelectTest, AShortSaveRecordShowsTheMissingLevelsLocked) {
  // Both vectors are shorter than the sixty buttons, and of different lengths. Levels past the end
  // count as locked and without leaves: index 20 is the first locked button, index 10 the first
  // without green.
  save->finishedLevel = std::vector<std::int32_t>(20, 1);
  save->starsLevel = std::vector<std::int32_t>(10, 3);
  startScreen();
  EXPECT_EQ(manager->leaveScoreTotal, 30);
  EXPECT_TRUE(buttons[19].button->interactable);
  EXPECT_EQ(buttons[9].leaves[2]->color, kGreen);
  EXPECT_EQ(buttons[10].leaves[0]->color, kUnwon);
  EXPECT_FALSE(buttons[20].button->interactable);
  EXPECT_FALSE(shown(buttons[59].number));
}

TEST_F(LevelSelectTest, TheTotalOfExtremeCountsWrapsAroundAsThirtyTwoBitNumbers) {
  // 101 entries: 101 * (2^31 - 1) is 2^31 - 101 modulo 2^32; 101 * -2^31 is -2^31.
  save->starsLevel = std::vector<std::int32_t>(101, 2147483647);
  startScreen();
  // Comes out only if all 101 entries are added, those past the sixtieth button included; sixty
  // alone would wrap to -60. No level is opened here, so leaves of locked levels count too.
  EXPECT_EQ(manager->leaveScoreTotal, 2147483547);
  EXPECT_EQ(totalText->text, "2147483547 / 180");
}

TEST_F(LevelSelectTest, TheTotalOfTheSmallestCountsWrapsAroundToo) {
  // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  // Fifty pairs wrap to zero and the odd entry is left.
  save->starsLevel = std::vector<std::int32_t>(101, -2147483647 - 1);
  startScreen();
  EXPECT_EQ(manager->leaveScoreTotal, -2147483647 - 1);
}

// What one step forward should leave on the screen. nextActive is whether the arrow is there at
// all, nextWorks whether it reacts; targets run from TargetOne to TargetFive.
struct PageLook {
  int page;
  bool back, nextActive, nextWorks;
  std::array<bool, 4> pages;
  std::array<bool, 5> targets;
  bool leafIcon;
};

TEST_F(LevelSelectTest, PagingThroughEveryChapterShowsEachPageAsItShould) {
  setProgress(60, 180);
  startScreen();
  const PageLook forward[] = {
      {1, true, true, true, {false, true, false, false}, {false, true, false, false, false}, true},
      {2, true, true, true, {false, false, true, false}, {false, false, false, true, true}, true},
      {3, true, false, false, {false, false, false, true}, {false, false, false, false, false}, false},
  };
  for (const PageLook& look : forward) {
    // The argument is a step added to the current page, so the rows must stay in page order.
    manager->NextLevelCanvas(+1);
    SCOPED_TRACE(look.page);
    EXPECT_EQ(manager->activeCanvas, look.page);
    EXPECT_EQ(back->gameObject().activeSelf(), look.back);
    EXPECT_EQ(next->gameObject().activeSelf(), look.nextActive);
    EXPECT_EQ(next->interactable, look.nextWorks);
    EXPECT_EQ(pagesShown(), look.pages);
    EXPECT_EQ(targetsShown(), look.targets);
    EXPECT_EQ(shown(leafIcon), look.leafIcon);
    EXPECT_TRUE(shown(totalText));
  }
  // Back from the last page: chapter 3's look again; back to the first page.
  manager->NextLevelCanvas(-1);
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_TRUE(next->gameObject().activeSelf());
  EXPECT_TRUE(shown(leafIcon));
  manager->NextLevelCanvas(-1);
  manager->NextLevelCanvas(-1);
  EXPECT_EQ(manager->activeCanvas, 0);
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(targetsShown(), (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_FALSE(back->gameObject().activeSelf());
  EXPECT_TRUE(next->interactable);
}

// What a page shows can depend on the way there. Reached step by step the last page has no target
// text, but after this jump from the first page it still has the first one.
TEST_F(LevelSelectTest, TheLastPageKeepsTheFirstTargetTextAndChapterTwoLeavesTheLastPageShown) {
  setProgress(60, 180);
  startScreen();
  manager->NextLevelCanvas(3);  // straight to the last page
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{false, false, false, true}));
  // The last page leaves the first two target texts as they were: the first still shown.
  EXPECT_EQ(targetsShown(), (std::array<bool, 5>{true, false, false, false, false}));
  manager->NextLevelCanvas(-2);  // to chapter 2: the last page is left alone
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{false, true, false, true}));
}

TEST_F(LevelSelectTest, PagesOutsideTheFourOnlyMoveTheCounter) {
  setProgress(60, 180);
  startScreen();
  manager->NextLevelCanvas(-1);  // from the first page: stays there
  EXPECT_EQ(manager->activeCanvas, 0);
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{true, false, false, false}));
  // There is no upper stop as there is at 0: the counter goes to 4 and the widgets keep the look
  // of the first page.
  manager->NextLevelCanvas(4);
  EXPECT_EQ(manager->activeCanvas, 4);
  EXPECT_EQ(pagesShown(), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_FALSE(back->gameObject().activeSelf());
}

TEST_F(LevelSelectTest, OnTheThirdPageWithChapterFourClosedNextDoesNotWork) {
  // One leaf short of chapter 4's 115, so the arrow on the third page is present but does not
  // react.
  setProgress(45, 114);
  startScreen();
  manager->NextLevelCanvas(+1);
  manager->NextLevelCanvas(+1);
  ASSERT_EQ(manager->activeCanvas, 2);
  EXPECT_TRUE(next->gameObject().activeSelf());
  EXPECT_FALSE(next->interactable);
}

}  // namespace
