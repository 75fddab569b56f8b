// The extra shoot and back keys: chosen on the options page, kept in the preferences, and
// working beside W and Escape.
#include "level/extra_keys.h"

#include <gtest/gtest.h>

#include "level/player_controller.h"
#include "platform/input/replay.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "start_screen_support.h"

namespace {

using brindle::ExtraKeyRole;
using eng::Key;
using start_screen_test::StartScreenRun;

// canChoose is asked for both roles on the same key, because the answers can differ: Return, Up
// and Left may shoot but may not go back.
TEST(ExtraKeys, EachRoleRefusesTheKeysThatMeanSomethingElse) {
  struct Case {
    Key key;
    bool shoot, back;
  };
  const Case cases[] = {
      {Key::K, true, true},           {Key::Tab, true, true},      {Key::Num7, true, true},
      {Key::RightShift, true, true},  {Key::Space, false, false},  {Key::F3, false, false},
      {Key::F11, false, false},       {Key::Escape, false, false}, {Key::W, false, false},
      {Key::Backspace, false, false}, {Key::Return, true, false},  {Key::Up, true, false},
      {Key::Left, true, false},       {Key::Count, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(brindle::canChoose(ExtraKeyRole::Shoot, c.key), c.shoot) << eng::keyName(c.key);
    EXPECT_EQ(brindle::canChoose(ExtraKeyRole::Back, c.key), c.back) << eng::keyName(c.key);
  }
}

// Opens the options page of a started screen before each test; the helpers then press keys and
// read the page as a player sees it.
class ExtraKeyChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    run.start();
    run.openOptions();
  }
  // Press and release fall in separate frames, so the game sees the key go down in one step and up
  // in the next.
  void key(Key k) {
    run.driver().keyDown(k);
    run.driver().step();
    run.driver().keyUp(k);
    run.driver().step();
  }
  std::string label(const char* button) {
    return run.get<eng::Text>(std::string("Options/Panel/") + button + "/Text")->text;
  }
  // Reads the canvas state, which tells going back apart from merely ending the wait for a key.
  bool optionsOpen() { return run.option().optionCanvas->enabled(); }
  eng::Preferences& prefs() { return run.engine().prefs(); }

  StartScreenRun run;
};

TEST_F(ExtraKeyChoice, TheShootButtonTakesTheNextKeyItAllowsAndShowsIt) {
  EXPECT_EQ(label("ShootKeyButton"), "Shoot: W");
  run.press("Options/Panel/ShootKeyButton");
  EXPECT_EQ(label("ShootKeyButton"), "Press a key");
  key(Key::Space);  // drops crates: refused, still waiting
  EXPECT_EQ(label("ShootKeyButton"), "Press a key");
  key(Key::K);
  EXPECT_EQ(label("ShootKeyButton"), "Shoot: W, K");
  EXPECT_EQ(prefs().getString("ShootKey", ""), "K");

  // The back key cannot take the shot's key; Backspace clears the shot's.
  run.press("Options/Panel/BackKeyButton");
  // K already shoots, so the wait must go on and the label must not change.
  key(Key::K);
  EXPECT_EQ(label("BackKeyButton"), "Press a key");
  key(Key::Escape);  // stops waiting, and the page stays open
  EXPECT_EQ(label("BackKeyButton"), "Back: Esc");
  EXPECT_TRUE(optionsOpen());
  run.press("Options/Panel/ShootKeyButton");
  key(Key::Backspace);
  EXPECT_EQ(label("ShootKeyButton"), "Shoot: W");
  // The fallback "?" would come back if nothing were stored, so this proves that an empty value
  // was written.
  EXPECT_EQ(prefs().getString("ShootKey", "?"), "");
}

TEST_F(ExtraKeyChoice, TheChosenBackKeyGoesBackAndSurvivesARestart) {
  run.press("Options/Panel/BackKeyButton");
  key(Key::Tab);
  EXPECT_EQ(label("BackKeyButton"), "Back: Esc, Tab");
  EXPECT_TRUE(optionsOpen()) << "choosing the key is not yet going back";
  // The same key now has its second meaning: the first press ended the wait, this one leaves the
  // page.
  key(Key::Tab);
  EXPECT_FALSE(optionsOpen());

  // A second start stands for a restart of the game; the label has to come back from the stored
  // preference.
  run.start();
  run.openOptions();
  EXPECT_EQ(label("BackKeyButton"), "Back: Esc, Tab");
  key(Key::Tab);
  EXPECT_FALSE(optionsOpen());
}

// B stops the wait as Escape does, and leaves the page open.
TEST_F(ExtraKeyChoice, ThePadsBStopsTheWaitAndNothingElse) {
  run.press("Options/Panel/BackKeyButton");
  ASSERT_EQ(label("BackKeyButton"), "Press a key");
  // The pad button is queued, so a step has to run before its press or release has an effect.
  run.engine().input().queuePadButton(eng::PadButton::East, true);
  run.driver().step();
  run.engine().input().queuePadButton(eng::PadButton::East, false);
  run.driver().step();
  EXPECT_EQ(label("BackKeyButton"), "Back: Esc");
  EXPECT_TRUE(optionsOpen());
  EXPECT_EQ(prefs().getString("BackKey", "?"), "?") << "nothing stored";
}

// In a level the chosen key holds the shot as W does, and W still works.
TEST(ExtraShootKey, HoldsTheShotBesideW) {
  // W runs through the same steps with K stored, which proves that the extra key adds to it. Each
  // key has its own run, so the count of shots starts afresh.
  for (Key k : {Key::K, Key::W}) {
    level_test::GameRun run;
    // Stored before the level loads, so that the choice is there from the level's start.
    run.engine().prefs().setString("ShootKey", "K");
    run.load("Level_1");
    run.driver().stepSeconds(0.5);
    auto* controller = run.driver().get<brindle::PlayerController>();
    run.driver().pointer({408, 337});
    run.driver().step();
    run.driver().keyDown(k);
    run.driver().stepSeconds(0.7);
    run.driver().keyUp(k);
    run.driver().step();
    EXPECT_EQ(controller->shoots, 1) << eng::keyName(k);
    EXPECT_GT(controller->jumpForce, 8) << eng::keyName(k);
  }
}

}  // namespace
