// The intro's button shows that it is there to be pressed: a caption under it in the
// language, for the device used last, and a slow pulse; a click on it still advances.
#include "frontend/intro_tap_hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/intro.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "screen_test_support.h"

namespace {

using brindle::IntroTapHint;
using level_test::GameRun;

// One run per language goes through three devices in turn, mouse, touch and pad, and the caption
// must change within one step of the new input.
TEST(IntroTapHint, TheCaptionSpeaksTheLanguageOfTheDeviceUsedLast) {
  struct Row {
    int language;
    std::string tap, click, press;
  };
  // Language 42 has no translation of its own and repeats the English texts of number 10.
  const Row rows[] = {{10, "Tap to go on", "Click to go on", "Press A to go on"},
                      {14, "Touchez pour continuer", "Cliquez pour continuer", "Appuyez sur A pour continuer"},
                      {15, "Tippen zum Weiterlesen", "Klicken zum Weiterlesen", "A drücken zum Weiterlesen"},
                      {21, "Tocca per continuare", "Fai clic per continuare", "Premi A per continuare"},
                      {28, "Toque para continuar", "Clique para continuar", "Pressione A para continuar"},
                      {34, "Toca para seguir", "Haz clic para seguir", "Pulsa A para seguir"},
                      {42, "Tap to go on", "Click to go on", "Press A to go on"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    GameRun run;
    run.engine().prefs().setInt("Language", row.language);
    run.load("Intro");
    auto* hint = run.driver().get<IntroTapHint>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->caption(), nullptr);
    EXPECT_EQ(hint->caption()->text, row.click);  // a computer until a touch screen is used
    // A touch moves the caption from the click text to the tap text; the step lets the hint see
    // it.
    run.driver().touchDown({200, 300});
    run.driver().step();
    EXPECT_EQ(hint->caption()->text, row.tap);
    run.engine().input().queuePadButton(eng::PadButton::Down, true);
    run.driver().step();
    EXPECT_EQ(hint->caption()->text, row.press);
  }
  // The phone is known before the scene loads, so the tap text must be there without any touch.
  GameRun phone;
  phone.engine().input().setMobile(true);
  phone.load("Intro");
  EXPECT_EQ(phone.driver().get<IntroTapHint>()->caption()->text, "Tap to go on");
}

TEST(IntroTapHint, TheButtonPulsesAndAClickOnItStillStartsTheFirstLevel) {
  GameRun run;
  run.load("Intro");
  eng::GameObject* button = run.engine().find("Messages/IntroButton");
  ASSERT_NE(button, nullptr);
  // Both start outside the expected range, so the first frame replaces them.
  float smallest = 10, largest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    run.driver().step();
    const float scale = button->transform().localScale().x;
    smallest = std::min(smallest, scale);
    largest = std::max(largest, scale);
  }
  // The scale runs from 1 to 1 + kPulseGrowth; the 120 frames have to reach both ends of the
  // pulse, or one of these bounds is missed.
  EXPECT_NEAR(smallest, 1, 0.01);
  EXPECT_NEAR(largest, 1 + IntroTapHint::kPulseGrowth, 0.01);
  screen_test::press(run, "Messages/IntroButton");
  // The pulse changes the button's scale, and the press must still land on it: one click moves the
  // counter to 1.
  EXPECT_EQ(run.driver().get<brindle::Intro>()->counter, 1);
}

// Three screen sizes and six languages give 18 runs, since both the length of the words and the
// shape of the screen affect the fit.
TEST(IntroTapHint, TheCaptionLiesOnTheScreenClearOfTheMessagesInEveryLanguage) {
  screen_test::TextMeasure measure;
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080}}) {
    for (int language : {10, 14, 15, 21, 28, 34}) {
      const std::string where = std::to_string(w) + "x" + std::to_string(h) + " language " + std::to_string(language);
      SCOPED_TRACE(where);
      GameRun run(w, h);
      run.engine().prefs().setInt("Language", language);
      run.load("Intro");
      eng::GameObject* caption = run.engine().find("Messages/IntroButton/TapHint");
      ASSERT_NE(caption, nullptr);
      const eng::UiRect r = eng::placementOf(*caption, w, h)->screen();
      EXPECT_GE(r.x, 0);
      EXPECT_LE(r.x + r.width, static_cast<float>(w));
      const eng::UiRect panel = eng::placementOf(*run.engine().find("Messages/Panel"), w, h)->screen();
      // The caption begins beyond the panel's y plus height, so the two cannot overlap; a panel
      // with y 100 and height 50 needs a caption beyond 150.
      EXPECT_GT(r.y, panel.y + panel.height);
      measure.expectTextsFit(run.engine(), where);
      // The pad's text can be longer than the mouse's, in French 28 characters against 22, so the
      // fit is measured again.
      run.engine().input().queuePadButton(eng::PadButton::Down, true);
      run.driver().step();
      measure.expectTextsFit(run.engine(), where + " with a pad");
    }
  }
}

}  // namespace
