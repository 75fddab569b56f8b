// The back key (Escape, also a phone's back gesture) goes back one screen on every screen of
// the game, and on the start screen asks before quitting.
#include "level/back_navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend/page_toggle.h"
#include "level/quit_dialog.h"
#include "level/star_calculation.h"
#include "level_test_support.h"
#include "platform/input/replay.h"
#include "platform/services/service_screen.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "services/ad_manager.h"

namespace {

// Queues the press and the release before any step, so both reach the game in the same frame. The
// callers read the scene and the dialog straight afterwards, so the two steps have to cover
// handling the key as well as the scene change it asks for.
void pressBack(eng::HeadlessDriver& driver) {
  driver.keyDown(eng::Key::Escape);
  driver.keyUp(eng::Key::Escape);
  driver.step(2);
}

// Plays a committed replay until the win screen shows.
void winWithReplay(level_test::GameRun& run, const std::string& level) {
  // The level's name picks the replay file, so a level can be won here only if a replay of that
  // name is in the replay folder.
  auto parsed = eng::loadReplayFile(std::string(BRINDLE_REPLAYS) + "/" + level + ".replay");
  ASSERT_TRUE(parsed.ok()) << parsed.message();
  eng::ReplayPlayer player(parsed->events);
  eng::Engine& engine = run.engine();
  // Looks the component up afresh on each call and gives false while it, or its win screen, is
  // absent, so the loop below can poll from the first frame.
  auto shown = [&] {
    auto* stars = engine.findObjectOfType<brindle::StarCalculation>();
    return stars && stars->winScreen && stars->winScreen->enabled();
  };
  // The limit of 20 seconds makes a replay that no longer wins end in a failed assertion, not an
  // endless loop. It counts unscaled time, which runs on even if the game slows or pauses its own
  // clock.
  while (!shown() && engine.time().unscaledTime < 20) {
    // Hands over the events due by the end of the coming frame before that frame is stepped. The
    // 1e-9 keeps an event lying exactly on the frame's edge from slipping a frame late through
    // rounding.
    player.play(engine.time().unscaledTime + eng::HeadlessDriver::kFrameTime + 1e-9, engine.input());
    run.driver().step();
  }
  ASSERT_TRUE(shown()) << level << " was not won";
}

// Gives the point to click in screen coordinates: a rectangle at x 100 and 40 wide gives x 120. An
// object without a placement fails the test but still returns a point, since gtest's ASSERT macros
// can't be used in a function that returns a value.
eng::Vec2 centreOf(eng::Engine& engine, const eng::GameObject& object) {
  auto placed = eng::placementOf(object, engine.screenWidth(), engine.screenHeight());
  EXPECT_TRUE(placed.has_value());
  const eng::UiRect r = placed ? placed->screen() : eng::UiRect{};
  return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(BackKey, GoesBackOneScreenEverywhere) {
  struct Case {
    const char* scene;
    bool won;
    const char* back;
  };
  const Case cases[] = {
      {"Level_3", false, "LevelSelect"},
      {"Level_1", true, "LevelSelect"},  // from the win screen
      {"LevelSelect", false, "StartScreen"},
      {"Intro", false, "LevelSelect"},
      {"MultiplayerLevel_0", false, "MultiplayerSetup"},
      {"MultiplayerSetup", false, "StartScreen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    level_test::GameRun run;
    run.load(c.scene);
    // The scene's name serves as the replay's name too, so a row marked as won needs a matching
    // replay.
    if (c.won) winWithReplay(run, c.scene);
    pressBack(run.driver());
    EXPECT_EQ(run.engine().activeSceneName(), c.back);
    // The managers' object goes along, so the key works on the next screen too.
    EXPECT_NE(run.driver().get<brindle::BackNavigation>(), nullptr);
  }
}

TEST(BackKey, TheLevelSelectAndThenTheStartScreenFromALevelAndAgainAfterComingBack) {
  level_test::GameRun run;
  run.load("Level_2");
  pressBack(run.driver());
  pressBack(run.driver());
  EXPECT_EQ(run.engine().activeSceneName(), "StartScreen");
  // The press that led here must not open the dialog as well. pressBack steps two frames, so a key
  // handled a second time on the new screen would show up here.
  EXPECT_EQ(run.driver().get<brindle::QuitDialog>(), nullptr);
  // Into the level select and a level again: the key still goes back from each.
  run.engine().loadScene("LevelSelect");
  // Lets the requested scene come up before the next load or key press.
  run.driver().step(2);
  run.engine().loadScene("Level_2");
  run.driver().step(2);
  pressBack(run.driver());
  EXPECT_EQ(run.engine().activeSceneName(), "LevelSelect");
  pressBack(run.driver());
  EXPECT_EQ(run.engine().activeSceneName(), "StartScreen");
}

TEST(BackKey, WaitsForALoadUnderWayAndForARewardedVideo) {
  {
    SCOPED_TRACE("a level loading behind the loading image");
    level_test::GameRun run;
    run.load("LevelSelect");
    auto* button = run.engine().find("LevelSelect/Chapter1/Level1")->getComponent<eng::Button>();
    run.driver().click(centreOf(run.engine(), button->gameObject()));
    // One frame starts the load from the click, so the key arrives while the level select is still
    // the active scene. Were it obeyed, the run would end on the start screen.
    run.driver().step();
    pressBack(run.driver());
    // Long enough for the load to finish. From this button it ends in the intro, not in the level
    // itself.
    run.driver().stepSeconds(2.2);
    EXPECT_EQ(run.engine().activeSceneName(), "Intro");
  }
  {
    SCOPED_TRACE("a rewarded video takes the key to skip itself");
    level_test::GameRun run;
    run.load("Level_3");
    auto* ads = run.driver().get<brindle::AdManager>();
    ASSERT_NE(ads, nullptr);
    // Gives the ad time to become ready, which the next assertion checks before showing it.
    run.driver().stepSeconds(0.5);
    ASSERT_TRUE(ads->rewardedAdRdy);
    ads->ShowRewardedAd();
    run.driver().step(2);
    pressBack(run.driver());
    EXPECT_EQ(run.engine().activeSceneName(), "Level_3");
    // The video closes some frames after the key, so the second press comes only once it has gone
    // and then leaves the level.
    run.driver().step(3);
    EXPECT_FALSE(ads->isShowingVideo());
    pressBack(run.driver());
    EXPECT_EQ(run.engine().activeSceneName(), "LevelSelect");
  }
}

// On the start screen the key asks in a small dialog; the key again or Stay closes it, Quit
// ends the game.
TEST(BackKey, OnTheStartScreenASmallDialogAsksBeforeQuitting) {
  struct Case {
    // Apart from "back", the answer is also the name of the button's object under the dialog's
    // Panel.
    const char* answer;  // "back", "Stay" or "Quit"
    bool quits;
  };
  for (const Case& c : {Case{"back", false}, Case{"Stay", false}, Case{"Quit", true}}) {
    SCOPED_TRACE(c.answer);
    level_test::GameRun run;
    run.load("StartScreen");
    eng::Engine& engine = run.engine();
    pressBack(run.driver());
    auto* dialog = run.driver().get<brindle::QuitDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine.activeSceneName(), "StartScreen");
    ASSERT_NE(dialog->questionText.get(), nullptr);
    EXPECT_EQ(dialog->questionText->text, "Quit Brindle?");
    // The dialog is a canvas of its own, drawn over the start screen.
    auto* canvas = dialog->gameObject().getComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->isRoot());
    // Wrapped in a string to compare the text; two plain char pointers would compare addresses.
    if (std::string(c.answer) == "back") {
      pressBack(run.driver());
    } else {
      eng::GameObject* button = dialog->gameObject().transform().find(std::string("Panel/") + c.answer);
      ASSERT_NE(button, nullptr);
      run.driver().click(centreOf(engine, *button));
      run.driver().step(2);
    }
    // Quitting is read as a request on the engine, so the test can still check it after Quit was
    // clicked.
    EXPECT_EQ(engine.quitRequested(), c.quits);
    if (!c.quits) {
      EXPECT_EQ(run.driver().get<brindle::QuitDialog>(), nullptr);
      // Asking once more shows that closing the dialog left the key working.
      pressBack(run.driver());
      EXPECT_NE(run.driver().get<brindle::QuitDialog>(), nullptr) << "the key asks again";
    }
  }
}

// A page open over the start screen is closed first, deepest first, then the key asks to quit.
TEST(BackKey, ClosesTheOpenPagesOfTheStartScreenBeforeAsking) {
  level_test::GameRun run;
  run.load("StartScreen");
  eng::Engine& engine = run.engine();
  // An ASSERT inside the lambda leaves only the lambda, so the state checks after the clicks are
  // what stop the test if a page didn't open.
  auto click = [&](const char* path) {
    eng::GameObject* button = engine.find(path);
    ASSERT_NE(button, nullptr) << path;
    run.driver().click(centreOf(engine, *button));
    run.driver().step(2);
  };
  auto* options = engine.find("StartScreen/Options")->getComponent<eng::Canvas>();
  auto* colourToggle = engine.find("StartScreen/Options/Panel/ColorButton")->getComponent<brindle::PageToggle>();
  ASSERT_NE(colourToggle, nullptr);
  // The colour page is reached through its toggle, so the test follows whichever object the button
  // opens. Its state is the object's active flag, while the options page's is its canvas being
  // enabled.
  eng::GameObject* colours = colourToggle->page.get();
  ASSERT_NE(options, nullptr);
  ASSERT_NE(colours, nullptr);
  click("StartScreen/StartPanel/OptionsButton");
  ASSERT_TRUE(options->enabled());
  click("StartScreen/Options/Panel/ColorButton");
  ASSERT_TRUE(colours->activeSelf());

  // Three presses undo one layer each: the colours close while the options stay, then the options
  // close with no dialog yet, and only the third asks to quit.
  pressBack(run.driver());
  EXPECT_FALSE(colours->activeSelf());
  EXPECT_TRUE(options->enabled());
  pressBack(run.driver());
  EXPECT_FALSE(options->enabled());
  EXPECT_TRUE(engine.find("StartScreen/StartPanel")->activeSelf());
  EXPECT_EQ(run.driver().get<brindle::QuitDialog>(), nullptr);
  pressBack(run.driver());
  EXPECT_NE(run.driver().get<brindle::QuitDialog>(), nullptr);
  EXPECT_EQ(engine.activeSceneName(), "StartScreen");
}

TEST(BackKey, AGameServicesScreenTakesTheKeyToCloseItself) {
  level_test::GameRun run;
  run.load("Level_3");
  bool closed = false;
  eng::ServiceScreen* screen = eng::openServiceScreen(run.engine(), {"Achievements", {}, "none yet"});
  // The flag tells a press that closed the screen from one that was merely ignored, since the
  // level stays active in both cases.
  screen->onClose = [&] { closed = true; };
  run.driver().step();
  pressBack(run.driver());
  EXPECT_TRUE(closed);
  EXPECT_EQ(run.engine().activeSceneName(), "Level_3");
  pressBack(run.driver());
  EXPECT_EQ(run.engine().activeSceneName(), "LevelSelect");
}

TEST(BackKey, TheQuitDialogSpeaksThePlayersLanguage) {
  struct Case {
    // The rows show 10 giving English, 15 German and 14 French; 3 expects the same English words
    // as 10.
    int language;
    const char* question;
    const char* quit;
  };
  for (const Case& c : {Case{10, "Quit Brindle?", "Quit"}, Case{15, "Brindle beenden?", "Beenden"},
                        Case{14, "Quitter Brindle ?", "Quitter"}, Case{3, "Quit Brindle?", "Quit"}}) {
    SCOPED_TRACE(c.language);
    level_test::GameRun run;
    // Past the first start, which would take the device's language on the start screen.
    run.engine().prefs().setInt("LanguageSet", 1);
    // Stored before the scene loads, so that the start screen and the dialog come up with the
    // language already chosen.
    run.engine().prefs().setInt("Language", c.language);
    // A language picked earlier: the first-start rule leaves it alone.
    run.engine().prefs().setInt("LanguageSet", 1);
    run.load("StartScreen");
    pressBack(run.driver());
    auto* dialog = run.driver().get<brindle::QuitDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->questionText->text, c.question);
    EXPECT_EQ(dialog->quitText->text, c.quit);
  }
}

}  // namespace
