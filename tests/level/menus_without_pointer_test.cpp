// The whole game without a pointer: every screen walked and a level won with a pad alone,
// and the screens walked with the keyboard alone, through the focus frame as a player would
// step it, control by control.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "level/loading_screen.h"
#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/user_interface.h"

namespace {

using eng::Key;
using eng::PadButton;
using eng::Vec2;
using level_test::GameRun;

enum class Device { Keyboard, Pad };

class WithoutPointer : public ::testing::TestWithParam<Device> {
 protected:
  eng::Engine& engine() { return run.engine(); }
  eng::UserInterface& ui() { return engine().extension<eng::UserInterface>(); }

  // One step of the focus, on the arrow keys or the d-pad.
  void tap(Vec2 direction) {
    if (direction.y > 0)
      press(Key::Up, PadButton::Up);
    else if (direction.y < 0)
      press(Key::Down, PadButton::Down);
    else if (direction.x < 0)
      press(Key::Left, PadButton::Left);
    else
      press(Key::Right, PadButton::Right);
  }
  void press(Key key, PadButton button) {
    if (GetParam() == Device::Pad)
      engine().input().queuePadButton(button, true);
    else
      run.driver().keyDown(key);
    run.driver().step();
    if (GetParam() == Device::Pad)
      engine().input().queuePadButton(button, false);
    else
      run.driver().keyUp(key);
    run.driver().step();
  }
  void confirm() { press(Key::Return, PadButton::South); }
  void back() { press(Key::Escape, PadButton::East); }
  void waitForLoad() { run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.2); }

  static Vec2 centre(eng::GameObject& object) {
    auto at = eng::placementOf(object, eng::Engine::current().screenWidth(), eng::Engine::current().screenHeight());
    return at ? at->screen().center() : Vec2{};
  }
  std::string focusedPath() {
    eng::Selectable* s = ui().navigationFocus();
    if (!s) return "";
    std::string path;
    for (eng::GameObject* o = &s->gameObject(); o; o = o->transform().parent()) path = "/" + o->name + path;
    return path.substr(1);
  }
  // Steps the focus to the control at `path` by the arrows, the way nearest to it first,
  // then clicks it. Fails when the steps stop leading anywhere.
  void reachAndClick(const std::string& path) {
    eng::GameObject* target = engine().find(path);
    ASSERT_NE(target, nullptr) << path;
    for (int steps = 0; steps < 40; ++steps) {
      eng::Selectable* focused = ui().navigationFocus();
      if (focused && &focused->gameObject() == target) {
        confirm();
        return;
      }
      if (!focused) {
        tap({0, -1});
        continue;
      }
      const Vec2 delta = centre(*target) - centre(focused->gameObject());
      const std::string before = focusedPath();
      const bool across = std::abs(delta.x) > std::abs(delta.y);
      tap(across ? Vec2{delta.x, 0} : Vec2{0, delta.y});
      if (focusedPath() == before && delta.x != 0 && delta.y != 0)
        tap(across ? Vec2{0, delta.y} : Vec2{delta.x, 0});  // that way was a dead end: the other first
    }
    FAIL() << "the focus never reached " << path << "; it stays on " << focusedPath();
  }
  // Whether a click could reach the control now (not hidden behind a page or switched off).
  bool shown(const std::string& path) {
    eng::GameObject* o = engine().find(path);
    if (!o || !o->activeInHierarchy()) return false;
    eng::Selectable* control = ui().controlAt(centre(*o));
    return control && &control->gameObject() == o;
  }

  GameRun run;
};

TEST_P(WithoutPointer, EveryScreenIsWalked) {
  eng::Preferences& prefs = engine().prefs();
  run.load("StartScreen");
  ASSERT_EQ(engine().activeSceneName(), "StartScreen");

  // The options page and its switches, its language and colour pages, each closed by back.
  reachAndClick("StartScreen/StartPanel/OptionsButton");
  ASSERT_TRUE(shown("StartScreen/Options/Panel/BackButton"));
  reachAndClick("StartScreen/Options/Panel/Control/Plate");
  EXPECT_EQ(prefs.getInt("ControlOn", 0), 1);
  confirm();
  EXPECT_EQ(prefs.getInt("ControlOn", 1), 0);
  reachAndClick("StartScreen/Options/Panel/LanguageButton");
  reachAndClick("StartScreen/Options/LanguagePage/Language15");
  EXPECT_EQ(prefs.getInt("Language", 0), 15);
  reachAndClick("StartScreen/Options/LanguagePage/Language10");
  EXPECT_EQ(prefs.getInt("Language", 0), 10);
  back();
  EXPECT_FALSE(shown("StartScreen/Options/LanguagePage/Language10"));
  reachAndClick("StartScreen/Options/Panel/ColorButton");
  reachAndClick("StartScreen/ColorPage/Frame3/Swatch");
  EXPECT_EQ(prefs.getInt("PlayerColor", 0), 3);
  back();
  EXPECT_FALSE(shown("StartScreen/ColorPage/Frame3/Swatch"));
  reachAndClick("StartScreen/Options/Panel/BackButton");
  EXPECT_FALSE(shown("StartScreen/Options/Panel/BackButton"));

  // The quit dialog opens on back and closes on back, or on its own Stay button.
  back();
  ASSERT_NE(engine().find("QuitDialog/Panel/Stay"), nullptr) << "no dialog";
  back();
  EXPECT_EQ(engine().find("QuitDialog/Panel/Stay"), nullptr);
  back();
  reachAndClick("QuitDialog/Panel/Stay");
  run.driver().step();
  EXPECT_EQ(engine().find("QuitDialog/Panel/Stay"), nullptr);
  EXPECT_FALSE(engine().hasQuit());

  // The multiplayer setup: both players ready with the names as they are.
  reachAndClick("StartScreen/StartPanel/MultiplayerButton");
  waitForLoad();
  ASSERT_EQ(engine().activeSceneName(), "MultiplayerSetup");
  reachAndClick("Setup/LevelPick/Level1");
  reachAndClick("Setup/Player1/Ready");
  reachAndClick("Setup/Player2/Ready");
  run.driver().step(2);
  EXPECT_EQ(engine().activeSceneName(), "MultiplayerLevel_1");
  EXPECT_EQ(prefs.getString("Player1Name", ""), "Player1");
  EXPECT_EQ(prefs.getString("Player2Name", ""), "Player2");
  back();
  waitForLoad();
  ASSERT_EQ(engine().activeSceneName(), "MultiplayerSetup");
  reachAndClick("Setup/Home");
  waitForLoad();
  ASSERT_EQ(engine().activeSceneName(), "StartScreen");

  // The level select, the story before the first level, and back out of the level.
  reachAndClick("StartScreen/StartPanel/StartButton");
  waitForLoad();
  ASSERT_EQ(engine().activeSceneName(), "LevelSelect");
  reachAndClick("LevelSelect/Chapter1/Level1");
  waitForLoad();
  ASSERT_EQ(engine().activeSceneName(), "Intro");
  reachAndClick("Messages/IntroButton");
  waitForLoad();
  ASSERT_EQ(engine().activeSceneName(), "Level_1");
  back();
  waitForLoad();
  EXPECT_EQ(engine().activeSceneName(), "LevelSelect");
  reachAndClick("LevelSelect/Chapter1/Home");
  waitForLoad();
  EXPECT_EQ(engine().activeSceneName(), "StartScreen");
}

class PadAlone : public WithoutPointer {
 protected:
  brindle::PlayerController* controller() { return run.driver().get<brindle::PlayerController>(); }
  void holdSouth(double seconds) {
    engine().input().queuePadButton(PadButton::South, true);
    run.driver().stepSeconds(seconds);
    engine().input().queuePadButton(PadButton::South, false);
    run.driver().step();
  }
};

TEST_P(PadAlone, ALevelIsWonAndItsWinPanelLeadsOn) {
  run.load("Level_1");
  run.driver().stepSeconds(0.5);
  // A step of the d-pad frames a button of the level; A then clicks it and shoots nothing.
  tap({0, -1});
  ASSERT_NE(focusedPath(), "");
  engine().input().queuePadButton(PadButton::South, true);
  run.driver().step();
  EXPECT_FALSE(controller() && controller()->shootPressed) << "the press was the button's";
  engine().input().queuePadButton(PadButton::South, false);
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.5);

  run.load("Level_1");
  run.driver().stepSeconds(0.5);
  engine().input().queuePadStick({0.70867f, 0.70555f});
  run.driver().step();
  engine().input().queuePadStick({});  // let go: the aim stays
  run.driver().step();
  holdSouth(0.7);
  ASSERT_EQ(controller()->shoots, 1);
  run.driver().stepSeconds(8);
  ASSERT_TRUE(shown("LevelHud/WinScreen/NextButton")) << "the level was not won";
  reachAndClick("LevelHud/WinScreen/NextButton");
  waitForLoad();
  EXPECT_EQ(engine().activeSceneName(), "Level_2");
}

// One pad for everyone: it shoots for whoever's turn it is.
TEST_P(PadAlone, InMultiplayerThePadShootsForThePlayerWhoseTurnItIs) {
  run.load("MultiplayerSetup");
  reachAndClick("Setup/Player1/Ready");
  reachAndClick("Setup/Player2/Ready");
  run.driver().step(2);
  ASSERT_EQ(engine().activeSceneName(), "MultiplayerLevel_0");
  run.driver().stepSeconds(1);
  for (int turn = 0; turn < 2; ++turn) {
    std::vector<int> before;
    for (auto* c : engine().findObjectsOfType<brindle::PlayerController>()) before.push_back(c->shoots);
    holdSouth(0.3);
    int shot = 0;
    std::size_t i = 0;
    for (auto* c : engine().findObjectsOfType<brindle::PlayerController>()) shot += c->shoots - before[i++];
    EXPECT_EQ(shot, 1) << "turn " << turn;
    run.driver().stepSeconds(7);
  }
}

INSTANTIATE_TEST_SUITE_P(Pad, PadAlone, ::testing::Values(Device::Pad));

INSTANTIATE_TEST_SUITE_P(Devices, WithoutPointer, ::testing::Values(Device::Keyboard, Device::Pad),
                         [](const auto& param) { return param.param == Device::Pad ? "Pad" : "Keyboard"; });

}  // namespace
