/*
 * Plays the game's own LevelSelect scene headless and checks its wiring, its answers to presses
 * and its layout. open() loads the scene, fills the save record and runs the first frame; the
 * tests then click at positions worked out from the widgets' placement and step time on to see
 * which scene is active. Paging goes through clicks where the arrows are under test and through
 * NextLevelCanvas elsewhere. A test with several cases opens the scene anew for each, so no case
 * sees the state of the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "level/level_test_support.h"
#include "level/loading_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/core/headless_driver.h"
#include "platform/core/scene_file.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/user_interface.h"
#include "progress/level_manager.h"
#include "progress/save_load_manager.h"
#include "support/succeeded.h"

namespace {

using brindle::LevelManager;
using brindle::SaveLoadManager;

// The level-select scene of the game's own assets, with a save record set up before the
// screen starts.
class LevelSelectSceneTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  std::unique_ptr<eng::HeadlessDriver> driver;
  LevelManager* manager = nullptr;

  // opened and total work as level and leaf counts: open(8, 10) opens levels 1 to 8 and gives
  // levels 1 to 4 three, three, three and one leaf.
  void open(int opened, int total, int width = 1280, int height = 720) {
    // Ends the previous run before the next begins. The save manager is reached through a static
    // pointer below, so two runs should not overlap.
    driver.reset();
    driver = std::make_unique<eng::HeadlessDriver>(level_test::gameConfig(dir.path(), width, height));
    ASSERT_TRUE(testing_support::succeeded(driver->loadScene("LevelSelect")));
    // Already set once the scene is loaded, before any frame has run. That gap is where the record
    // can be filled ahead of the screen's start.
    SaveLoadManager* save = SaveLoadManager::saveLoadManager.get();
    ASSERT_NE(save, nullptr);
    for (int i = 0; i < opened; ++i) save->finishedLevel[static_cast<std::size_t>(i)] = 1;
    for (int i = 0; total > 0; ++i) {
      save->starsLevel[static_cast<std::size_t>(i)] = std::min(total, 3);
      total -= save->starsLevel[static_cast<std::size_t>(i)];
    }
    // The first frame, in which the screen takes up the record; changes to progress after this are
    // too late for the tests.
    driver->step();
    manager = driver->get<LevelManager>();
    ASSERT_NE(manager, nullptr);
  }

  eng::Engine& engine() { return driver->engine(); }

  eng::Vec2 centreOf(const eng::Component* widget) {
    // Worked out for the current screen size, so clicks land on the widget at whatever resolution
    // the run was opened with.
    auto placement = eng::placementOf(widget->gameObject(), engine().screenWidth(), engine().screenHeight());
    EXPECT_TRUE(placement.has_value());
    // A missing placement fails the test above but does not stop it, so a default rectangle is
    // used to carry on.
    eng::UiRect r = placement ? placement->screen() : eng::UiRect{};
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void clickOn(const eng::Component* widget) {
    driver->click(centreOf(widget));
    // Runs a frame after the click, so callers can check its effect straight away.
    driver->step();
  }
  eng::Button* levelButton(int level) { return manager->levelButton[static_cast<std::size_t>(level - 1)].get(); }
};

TEST_F(LevelSelectSceneTest, SixtyLevelButtonsOnFourChapterPagesEachWithNumberLockAndLeaves) {
  open(1, 0);
  ASSERT_EQ(manager->levelButton.size(), 60u);
  const std::array<eng::Canvas*, 4> pages{manager->canvasLevel1.get(), manager->canvasLevel2.get(),
                                          manager->canvasLevel3.get(), manager->canvasLevel4.get()};
  // Running sums of the sizes below: 1 + 15 = 16, 16 + 15 = 31, 31 + 14 = 45, and 45 + 16 - 1 =
  // 60.
  const std::array<int, 4> firstLevel{1, 16, 31, 45};
  const std::array<int, 4> size{15, 15, 14, 16};
  for (std::size_t p = 0; p < 4; ++p) {
    ASSERT_NE(pages[p], nullptr);
    for (int level = firstLevel[p]; level < firstLevel[p] + size[p]; ++level) {
      SCOPED_TRACE(level);
      eng::Button* button = levelButton(level);
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->gameObject().transform().parent(), &pages[p]->gameObject());
      EXPECT_EQ(button->gameObject().getComponentInChildren<eng::Text>(true)->text, std::to_string(level));
      std::vector<std::string> tags;
      // Looks at direct children only, and each of the four tags must occur exactly once.
      for (eng::GameObject* child : button->gameObject().transform().children()) tags.push_back(child->tag);
      for (const char* tag : {"Locket", "Star1", "Star2", "Star3"})
        EXPECT_EQ(std::count(tags.begin(), tags.end(), tag), 1) << tag;
      ASSERT_EQ(button->onClick.size(), 1u);
      const eng::OperationCall& call = button->onClick[0];
      EXPECT_EQ(call.receiver(), manager);
      // Level 1 is started by scene name, as it goes through the story first. The others pass
      // their number plus 11: level 2 passes 13 and level 60 passes 71.
      if (level == 1) {
        EXPECT_EQ(call.operation, "loadLevelByName");
        EXPECT_EQ(call.argument, eng::OpArg(std::string("Intro")));
      } else {
        EXPECT_EQ(call.operation, "loadLevel");
        EXPECT_EQ(call.argument, eng::OpArg(level + 11));
      }
    }
  }
}

TEST_F(LevelSelectSceneTest, AnOpenLevelStartsBehindTheLoadingImageAndTheFirstGoesThroughTheStory) {
  struct Case {
    int level;
    std::string scene;
  };
  for (const Case& c : {Case{7, "Level_7"}, Case{1, "Intro"}, Case{2, "Level_2"}}) {
    open(8, 0);
    SCOPED_TRACE(c.level);
    eng::GameObject* loadingImage = engine().find("LevelSelect/Loading/LoadingImage");
    EXPECT_EQ(loadingImage, nullptr);  // inactive until a load starts
    // Shows that the button can be hit before the load, so the null results further down are the
    // loading image's doing.
    EXPECT_EQ(engine().extension<eng::UserInterface>().controlAt(centreOf(levelButton(3))), levelButton(3));
    clickOn(levelButton(c.level));
    loadingImage = engine().find("LevelSelect/Loading/LoadingImage");
    ASSERT_NE(loadingImage, nullptr);
    EXPECT_TRUE(manager->loading->loadCanvas->enabled());
    // The loading image covers the screen: no other level or page can be pressed meanwhile.
    EXPECT_EQ(engine().extension<eng::UserInterface>().controlAt(centreOf(levelButton(3))), nullptr);
    EXPECT_EQ(engine().extension<eng::UserInterface>().controlAt(centreOf(manager->nextButton.get())), nullptr);
    // 1.9 and then 0.2 seconds bracket the two-second wait: the scene must not change before it
    // and must have changed just after.
    driver->stepSeconds(1.9);
    EXPECT_EQ(engine().activeSceneName(), "LevelSelect");  // the loading image is up for 2 seconds
    driver->stepSeconds(0.2);
    EXPECT_EQ(engine().activeSceneName(), c.scene);
  }
}

TEST_F(LevelSelectSceneTest, ALockedLevelDoesNotStart) {
  // Level 9 is the first locked one.
  open(8, 0);
  clickOn(levelButton(9));
  // Longer than the two seconds a load takes, so a load started by mistake would be over by now.
  driver->stepSeconds(3);
  EXPECT_EQ(engine().activeSceneName(), "LevelSelect");
  EXPECT_EQ(engine().find("LevelSelect/Loading/LoadingImage"), nullptr);
}

// A press on a button that does not work yet is answered: a short shake and a soft knock
// (silent with "SoundOn" 0); working buttons do not shake.
TEST_F(LevelSelectSceneTest, ALockedButtonShakesAndKnocksWhenPressed) {
  struct Case {
    const char* what;
    int level;  // 0: the next-page arrow
    int soundOn;
    bool answers;
    bool byTouch = false;
  };
  const Case cases[] = {
      {"locked level", 9, 1, true},
      {"locked level, sound off", 9, 0, true},
      {"locked level, touched on a phone", 9, 1, true, true},
      {"closed chapter's arrow", 0, 1, true},
      {"open level", 3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Level 9 is locked, level 3 is open, and 10 leaves are under the 25 that open chapter 2, so
    // the arrow does not work either.
    open(8, 10);
    // Set after the screen has started, so the preference has to be read when the button is
    // pressed.
    engine().prefs().setInt("SoundOn", c.soundOn);
    eng::Button* button = c.level ? levelButton(c.level) : manager->nextButton.get();
    ASSERT_NE(button, nullptr);
    auto* knock = button->gameObject().getComponent<eng::AudioSource>();
    ASSERT_NE(knock, nullptr);
    // Taken before the press, as both the shake and the return to rest are measured against it.
    const eng::Vec3 rest = button->transform().localPosition();
    const eng::Vec2 at = centreOf(button);
    if (c.byTouch) {
      engine().input().setMobile(true);
      driver->touchDown(at);
      // A frame between touch down and touch up lets the press be seen before it ends. Two more
      // frames follow, so both branches measure three frames in.
      driver->step();
      driver->touchUp(at);
      driver->step(2);
    } else {
      driver->click(at);
      driver->step(3);
    }
    const float moved = std::fabs(button->transform().localPosition().x - rest.x);
    if (c.answers) {
      // The shake is sideways only: x is off by more than one unit while y has not changed at all.
      EXPECT_GT(moved, 1.0f);
      EXPECT_EQ(button->transform().localPosition().y, rest.y);
    } else {
      EXPECT_EQ(moved, 0.0f);
    }
    // The sound preference silences the knock but not the shake, which the second case still
    // expects.
    EXPECT_EQ(knock->isPlaying(), c.answers && c.soundOn == 1);
    driver->stepSeconds(0.5);
    EXPECT_EQ(button->transform().localPosition(), rest);  // the shake is short and ends at rest
  }
}

// The closed chapter's arrow says why it does not work; the reason goes once it would work.
TEST_F(LevelSelectSceneTest, AClosedChaptersArrowSaysWhyInThePlayersLanguage) {
  struct Case {
    int total;
    int page;
    int language;
    const char* hint;  // empty: no hint shown
  };
  // Totals one short of a target expect a hint, and a total that meets it expects none. Language
  // 15 gives German, and 99 falls back to the English text that 10 gives. The German string is
  // split because the letters f after \xB6 would otherwise be read as further digits of that
  // escape.
  const Case cases[] = {
      {24, 0, 10, "25 leaves open chapter 2"},
      {25, 0, 10, ""},
      {69, 1, 10, "70 leaves open chapter 3"},
      {114, 2, 10, "115 leaves open chapter 4"},
      {130, 3, 10, ""},  // the last page has no arrow
      {24, 0, 15,
       "25 Bl\xC3\xA4tter \xC3\xB6"
       "ffnen Kapitel 2"},
      {24, 0, 99, "25 leaves open chapter 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " leaves, page " + std::to_string(c.page) + ", language " +
                 std::to_string(c.language));
    open(60, c.total);
    engine().prefs().setInt("Language", c.language);
    for (int i = 0; i < c.page; ++i) manager->NextLevelCanvas(1);
    // The language and the page were changed after the start, so the hint needs one more frame to
    // follow them.
    driver->step();
    auto* hint = engine().find("LevelSelect/NextHint")->getComponent<eng::Text>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->enabled(), *c.hint != 0);
    if (*c.hint) {
      EXPECT_EQ(hint->text, c.hint);
    }
  }
}

TEST_F(LevelSelectSceneTest, TheFirstPageHasAHomeButtonToTheStartScreen) {
  open(1, 0);
  eng::GameObject* home = engine().find("LevelSelect/Chapter1/Home");
  ASSERT_NE(home, nullptr);
  // The later pages must not have a Home button of their own.
  for (const char* page : {"Chapter2", "Chapter3", "Chapter4"})
    EXPECT_EQ(engine().find(std::string("LevelSelect/") + page + "/Home"), nullptr) << page;
  clickOn(home->getComponent<eng::Button>());
  // Just over the two seconds that the loading image stays up.
  driver->stepSeconds(2.2);
  EXPECT_EQ(engine().activeSceneName(), "StartScreen");
}

TEST_F(LevelSelectSceneTest, PagingForwardFromTheThirdPageWithChapterFourClosedDoesNothing) {
  // Chapters 2 and 3 are open with 114 leaves, so two clicks reach the third page and the third
  // click meets a closed chapter 4.
  open(45, 114);
  eng::Button* next = manager->nextButton.get();
  clickOn(next);
  clickOn(next);
  ASSERT_EQ(manager->activeCanvas, 2);
  clickOn(next);
  EXPECT_EQ(manager->activeCanvas, 2);
  EXPECT_TRUE(manager->canvasLevel3->enabled());
  EXPECT_FALSE(manager->canvasLevel4->enabled());
  // The dead click must not block paging: back still works.
  clickOn(manager->backButton.get());
  EXPECT_EQ(manager->activeCanvas, 1);
}

TEST_F(LevelSelectSceneTest, WithChapterTwoClosedTheFirstPageStays) {
  open(20, 24);
  clickOn(manager->nextButton.get());
  EXPECT_EQ(manager->activeCanvas, 0);
  EXPECT_EQ(manager->leaveScoreText->text, "24 / 180");
  EXPECT_EQ(manager->CanvasScoreTextOne->text, "24 / 25");
}

// Every shown widget of a page lies inside the screen, and no two controls or texts overlap.
void expectPageReadsWell(eng::Engine& engine, int page) {
  const int w = engine.screenWidth(), h = engine.screenHeight();
  struct Placed {
    std::string name;
    eng::UiRect rect;
  };
  // Gathered over all canvases before comparing, so widgets of different canvases are checked
  // against each other too.
  std::vector<Placed> blocks;  // level buttons, paging buttons, texts outside buttons, panels
  for (eng::Canvas* canvas : eng::canvasesInDrawOrder(engine)) {
    eng::walkCanvas(*canvas, w, h, [&](eng::GameObject& object, const eng::UiPlacement& placement) {
      const auto* graphic = object.getComponent<eng::Graphic>();
      // These two images are meant to fill the screen, so they would overlap everything.
      if (!graphic || !graphic->enabled() || object.name == "Background" || object.name == "LoadingImage") return;
      const eng::UiRect r = placement.screen();
      EXPECT_GE(r.x, 0) << object.name << " on page " << page;
      EXPECT_GE(r.y, 0) << object.name << " on page " << page;
      // Half a pixel of slack for rounding at the right and bottom edges.
      EXPECT_LE(r.x + r.width, static_cast<float>(w) + 0.5f) << object.name << " on page " << page;
      EXPECT_LE(r.y + r.height, static_cast<float>(h) + 0.5f) << object.name << " on page " << page;
      const eng::GameObject* parent = object.transform().parent();
      // A button's number, lock and leaves lie on the button by design, as do the parts of the
      // leaf total on their panel. They must be inside the screen but are left out of the overlap
      // check.
      const bool insideAControl = parent && (parent->getComponent<eng::Button>() || parent->name == "LeafTotal");
      if (!insideAControl) blocks.push_back({eng::objectPath(object), r});
    });
  }
  for (std::size_t a = 0; a < blocks.size(); ++a)
    for (std::size_t b = a + 1; b < blocks.size(); ++b) {
      const eng::UiRect &p = blocks[a].rect, &q = blocks[b].rect;
      // Strict comparisons, so blocks that only touch do not count: spans 0 to 10 and 10 to 20
      // fail 10 < 10.
      const bool overlap = p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
      EXPECT_FALSE(overlap) << blocks[a].name << " and " << blocks[b].name << " on page " << page;
    }
}

TEST_F(LevelSelectSceneTest, EveryPageReadsWellFromFourByThreeToNineteenAndAHalfByNine) {
  struct Screen {
    int width, height;
  };
  // Two sizes at 4:3, one at 16:9 and two at 19.5:9, so both shape and resolution vary.
  for (Screen s : {Screen{1024, 768}, Screen{2048, 1536}, Screen{1280, 720}, Screen{2340, 1080}, Screen{1560, 720}}) {
    open(60, 180, s.width, s.height);
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    for (int page = 0; page < 4; ++page) {
      // Each step builds on the last, so the pages are checked in order within one run.
      if (page > 0) manager->NextLevelCanvas(+1);
      expectPageReadsWell(engine(), page);
    }
  }
}

}  // namespace
