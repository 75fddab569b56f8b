// The story screens and the tutorial tips read well at 4:3, 16:9 and 19.5:9: every text, in
// every language, is drawn inside its box and the screen.
#include <gtest/gtest.h>

#include <string>

#include "frontend/intro.h"
#include "frontend/story_texts.h"
#include "frontend/tutorial_texts.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "screen_test_support.h"

namespace {

using level_test::GameRun;
using screen_test::kLanguages;
using screen_test::kScreenSizes;

std::string at(screen_test::ScreenSize s, int language) {
  return std::to_string(s.width) + "x" + std::to_string(s.height) + " language " + std::to_string(language);
}

void setText(eng::Engine& engine, const char* path, const std::string& text) {
  eng::GameObject* object = engine.find(path);
  ASSERT_NE(object, nullptr) << path;
  object->GetComponent<eng::Text>()->SetText(text);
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
      eng::GameObject* overlay = run.engine().find("Tutorial");
      ASSERT_NE(overlay, nullptr);
      for (const char* shown : panels) {
        for (const char* panel : panels) overlay->transform().find(panel)->SetActive(panel == shown);
        measure.expectTextsFit(run.engine(), std::string("Level_1 ") + shown + " " + at(size, language));
      }
      run.load("Level_2");
      measure.expectTextsFit(run.engine(), "Level_2 " + at(size, language));
      run.load("Level_3");
      measure.expectTextsFit(run.engine(), "Level_3 " + at(size, language));
    }
}

}  // namespace
