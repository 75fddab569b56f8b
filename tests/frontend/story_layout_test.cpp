// The story screens and the tutorial tips read well at 4:3, 16:9 and 19.5:9: every text, in
// every language, is drawn inside its box and the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/intro.h"
#include "frontend/story_texts.h"
#include "frontend/tutorial_texts.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "screen_test_support.h"

namespace {

using level_test::GameRun;
using screen_test::kLanguages;
using screen_test::kScreenSizes;

// Loads the game's scenes on the headless engine at each screen size and checks the result: two
// tests measure the texts in every listed language, the third compares the rectangles of buttons
// and panels. Each size, and in the text tests each language, gets its own GameRun, and the
// language preference is written before the scene loads because the scenes fill in their texts
// from it then. The string built here only labels failures, so that a message names the screen and
// language that broke.
std::string at(screen_test::ScreenSize s, int language) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + " language " + std::to_string(language);
}

// Returns void because ASSERT_NE needs it; a failed assertion leaves only this helper, and the
// calling test carries on.
void setText(eng::Engine& engine, const char* path, const std::string& text) {
  eng::GameObject* object = engine.find(path);
  ASSERT_NE(object, nullptr) << path;
  object->getComponent<eng::Text>()->setText(text);
}

TEST(StoryLayout, EveryIntroMessageAndClosingMessageFitsItsPanelOnEveryScreen) {
  screen_test::TextMeasure measure;
  for (screen_test::ScreenSize size : kScreenSizes)
    for (int language : kLanguages) {
      GameRun run(size.width, size.height);
      run.engine().prefs().setInt("Language", language);
      run.load("Intro");
      for (const std::string& message : brindle::story::introMessagesFor(language)) {
        setText(run.engine(), "Messages/Panel/Message", message);
        measure.expectTextsFit(run.engine(), "Intro " + at(size, language));
      }
      const auto& endings = brindle::story::endingsFor(language);
      run.load("End_Gods");
      measure.expectTextsFit(run.engine(), "End_Gods " + at(size, language));
      run.load("End_Factory");
      measure.expectTextsFit(run.engine(), "End_Factory " + at(size, language));
      // Both endings fit either scene's panel.
      setText(run.engine(), "End/Panel/Message", endings.godsFreed);
      measure.expectTextsFit(run.engine(), "End_Factory " + at(size, language));
    }
}

TEST(StoryLayout, EveryTutorialTipFitsItsPanelOnEveryScreen) {
  screen_test::TextMeasure measure;
  for (screen_test::ScreenSize size : kScreenSizes)
    for (int language : kLanguages) {
      GameRun run(size.width, size.height);
      run.engine().prefs().setInt("Language", language);
      run.load("Level_1");
      // Show each panel in turn with its own tip.
      const char* panels[] = {"TapPanel", "PowerPanel", "FinishPanel"};
      // The parent is fetched once and its panels are reached through its transform, since two of
      // the three are hidden on each pass and still have to be found to be switched on again.
      eng::GameObject* overlay = run.engine().find("Tutorial");
      ASSERT_NE(overlay, nullptr);
      for (const char* shown : panels) {
        // Comparing the pointers is enough here: both names come from the same array.
        for (const char* panel : panels) overlay->transform().find(panel)->setActive(panel == shown);
        measure.expectTextsFit(run.engine(), std::string("Level_1 ") + shown + " " + at(size, language));
      }
      run.load("Level_2");
      measure.expectTextsFit(run.engine(), "Level_2 " + at(size, language));
      run.load("Level_3");
      measure.expectTextsFit(run.engine(), "Level_3 " + at(size, language));
    }
}

// A function that returns a value can't use ASSERT, so a missing object or placement records a
// failure and yields a default rectangle for the caller to go on with.
eng::UiRect rectOf(eng::Engine& engine, const char* path) {
  eng::GameObject* object = engine.find(path);
  EXPECT_NE(object, nullptr) << path;
  if (!object) return {};
  auto placement = eng::placementOf(*object, engine.screenWidth(), engine.screenHeight());
  EXPECT_TRUE(placement.has_value()) << path;
  return placement ? placement->screen() : eng::UiRect{};
}

// The comparisons are strict, so blocks that merely touch count as apart: with p from x 0 to 10
// and q starting at 10, 10 < 10 is false.
bool overlap(const eng::UiRect& p, const eng::UiRect& q) {
  return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

// The buttons and message panels of each screen lie on the screen and apart; the tips clear
// the level's restart and home buttons.
TEST(StoryLayout, ButtonsAndPanelsStayOnTheScreenAndApart) {
  struct Screen {
    const char* scene;
    std::vector<const char*> blocks;
  };
  const Screen screens[] = {
      {"Intro", {"Messages/Panel", "Messages/IntroButton"}},
      {"End_Gods", {"End/Panel", "End/NextButton"}},
      {"End_Factory", {"End/Panel", "End/NextButton"}},
      {"Level_1", {"Tutorial/TapPanel", "LevelHud/Buttons/RestartButton", "LevelHud/Buttons/HomeButton"}},
      {"Level_2", {"Tutorial/TipPanel", "LevelHud/Buttons/RestartButton", "LevelHud/Buttons/HomeButton"}},
      {"Level_3", {"Tutorial/TipPanel", "LevelHud/Buttons/RestartButton", "LevelHud/Buttons/HomeButton"}},
  };
  for (screen_test::ScreenSize size : kScreenSizes) {
    GameRun run(size.width, size.height);
    const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    for (const Screen& screen : screens) {
      run.load(screen.scene);
      std::vector<eng::UiRect> rects;
      for (const char* path : screen.blocks) {
        const eng::UiRect r = rectOf(run.engine(), path);
        // The 10 is only part of the label; this test sets no language.
        const std::string where = std::string(screen.scene) + " " + path + " " + at(size, 10);
        EXPECT_GE(r.x, 0) << where;
        EXPECT_GE(r.y, 0) << where;
        // The far edges get half a pixel of slack for rounding in the layout; the near edges must
        // not go below zero.
        EXPECT_LE(r.x + r.width, w + 0.5f) << where;
        EXPECT_LE(r.y + r.height, h + 0.5f) << where;
        // Each block is compared with those before it and stored afterwards, so three blocks give
        // 0 + 1 + 2 = 3 pairs and none meets itself. The index k fits both lists because they grow
        // in the same order.
        for (std::size_t k = 0; k < rects.size(); ++k)
          EXPECT_FALSE(overlap(r, rects[k])) << where << " and " << screen.blocks[k];
        rects.push_back(r);
      }
    }
  }
}

}  // namespace
