/*
 * Plays the start screen, its options page and its colour page in a running engine and checks what
 * is shown against what is stored. A test starts a StartScreenRun, presses controls by their
 * object path, then reads Option's fields, the preferences, the log, or the managers reached
 * through their static pointers. The preferences are the link between runs: calling start() again
 * on the same run acts as a restart, and whatever was stored before it must show up afterwards.
 * Objects are therefore looked up again after a restart instead of being kept across it.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/color_picker.h"
#include "frontend/option.h"
#include "level/game_manager.h"
#include "level/loading_screen.h"
#include "level/player_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/switch.h"
#include "platform/ui/text.h"
#include "progress/play_game_services.h"
#include "start_screen_support.h"
#include "support/succeeded.h"

namespace {

using start_screen_test::settledLanguage;
using start_screen_test::StartScreenRun;

// True only when the manager and its audio source exist and the source is muted. A missing manager
// or source counts as not muted, so it is the tests expecting true that prove the source is there.
bool musicMuted() {
  brindle::GameManager* manager = brindle::GameManager::gameManager.get();
  return manager && manager->audioSource && manager->audioSource->mute;
}

TEST(OptionScreen, TheFirstStartShowsEverythingOnButInvertedControlAndNoSaveTime) {
  StartScreenRun run;
  run.start();
  brindle::Option& o = run.option();
  EXPECT_TRUE(o.musicToggle->isOn);
  EXPECT_TRUE(o.soundToggle->isOn);
  EXPECT_FALSE(o.controlToggle->isOn);
  EXPECT_TRUE(o.shotPathToggle->isOn);
  EXPECT_FALSE(o.reduceMotionToggle->isOn);
  // The fallback of -1 tells a key that was never written apart from a stored 0 or 1. The other
  // getInt checks use it for the same reason.
  EXPECT_EQ(run.engine().prefs().getInt("ReduceMotion", -1), -1) << "nothing stored before a press";
  EXPECT_EQ(o.musicText->text, "On");
  EXPECT_EQ(o.soundText->text, "On");
  EXPECT_TRUE(o.musicOnImage->enabled());
  EXPECT_TRUE(o.soundOnImage->enabled());
  EXPECT_EQ(o.savedTime->text, "");
  EXPECT_FALSE(musicMuted());
  EXPECT_FALSE(o.optionCanvas->enabled());
  EXPECT_TRUE(o.startPanel->activeSelf());
  EXPECT_EQ(o.arialFont, "Arial.ttf");
}

// Canvas and panel are checked together in both directions, because the pages swap by two separate
// states: the options canvas is enabled or not, the start panel is active or not.
TEST(OptionScreen, TheOptionsButtonSwapsTheStartPageForTheOptionsAndBackReturns) {
  StartScreenRun run;
  run.start();
  run.openOptions();
  EXPECT_TRUE(run.option().optionCanvas->enabled());
  EXPECT_FALSE(run.option().startPanel->activeSelf());
  run.press("Options/Panel/BackButton");
  EXPECT_FALSE(run.option().optionCanvas->enabled());
  EXPECT_TRUE(run.option().startPanel->activeSelf());
}

// Each switch pressed once on the options page, then the game started again.
TEST(OptionScreen, TheSwitchesStoreTheirSettingAndTheChoiceSurvivesARestart) {
  StartScreenRun run;
  run.start();
  run.openOptions();
  // One press flips each switch away from its first-start value: Music, Sound and ShotPath go from
  // on to 0, Control and ReduceMotion from off to 1. A switch that ignored its press would leave
  // -1 or the old value behind.
  for (const char* row : {"Music", "Sound", "Control", "ShotPath", "ReduceMotion"})
    run.press(std::string("Options/Panel/") + row + "/Plate");
  run.press("Options/Panel/LanguageButton");
  // The language pick is checked only after the restart below, through the start button's text.
  run.press("Options/LanguagePage/Language21");

  brindle::Option& o = run.option();
  EXPECT_EQ(o.musicText->text, "Off");
  EXPECT_FALSE(o.musicOnImage->enabled());
  EXPECT_TRUE(musicMuted());
  EXPECT_EQ(o.soundText->text, "Off");
  EXPECT_FALSE(o.soundOnImage->enabled());
  eng::Preferences& prefs = run.engine().prefs();
  EXPECT_EQ(prefs.getInt("MusicOn", -1), 0);
  EXPECT_EQ(prefs.getInt("SoundOn", -1), 0);
  EXPECT_EQ(prefs.getInt("ControlOn", -1), 1);
  EXPECT_EQ(prefs.getInt("ShotPathOn", -1), 0);
  EXPECT_EQ(prefs.getInt("ReduceMotion", -1), 1);

  run.start();
  // The screen has been started anew, so Option is fetched again; `o` belongs to the run before.
  brindle::Option& again = run.option();
  EXPECT_FALSE(again.musicToggle->isOn);
  EXPECT_FALSE(again.soundToggle->isOn);
  EXPECT_TRUE(again.controlToggle->isOn);
  EXPECT_FALSE(again.shotPathToggle->isOn);
  EXPECT_TRUE(again.reduceMotionToggle->isOn);
  EXPECT_EQ(again.musicText->text, "Off");
  EXPECT_FALSE(again.musicOnImage->enabled());
  EXPECT_EQ(again.soundText->text, "Off");
  EXPECT_TRUE(musicMuted());
  EXPECT_EQ(again.startButtonText->text, "Lancia");

  // And back on.
  run.openOptions();
  // A single press must lead from the restored off to on, so the switch works from the stored
  // state and not from the first-start default.
  run.press("Options/Panel/Music/Plate");
  EXPECT_EQ(again.musicText->text, "On");
  EXPECT_TRUE(again.musicOnImage->enabled());
  EXPECT_FALSE(musicMuted());
  EXPECT_EQ(run.engine().prefs().getInt("MusicOn", -1), 1);
}

// A player clicks the check box or the words beside a plate as often as the plate itself.
TEST(OptionScreen, AClickOnASwitchsLabelCheckBoxOrCaptionSwitchesIt) {
  // A part to press below the options panel, the preference it writes, and the value expected
  // there after that press.
  struct Press {
    const char* part;
    const char* key;
    int stored;
  };
  StartScreenRun run;
  run.start();
  run.openOptions();
  // The order of the rows matters, since all presses act on one run. Control starts off, so its
  // check box stores 1 and its caption then stores 0; ShotPath starts on, so it goes to 0 and back
  // to 1. Music and Sound are pressed once and end at 0.
  for (Press p : {Press{"Music/Plate/State", "MusicOn", 0}, Press{"Sound/Plate/State", "SoundOn", 0},
                  Press{"Control/Plate/Check", "ControlOn", 1}, Press{"Control/Plate/Caption", "ControlOn", 0},
                  Press{"ShotPath/Plate/Check", "ShotPathOn", 0}, Press{"ShotPath/Plate/Caption", "ShotPathOn", 1}}) {
    SCOPED_TRACE(p.part);
    run.press(std::string("Options/Panel/") + p.part);
    EXPECT_EQ(run.engine().prefs().getInt(p.key, -1), p.stored);
  }
  // Music was pressed once and stays off, while Control was pressed twice and is back where it
  // began.
  EXPECT_EQ(run.option().musicText->text, "Off");
  EXPECT_FALSE(run.option().controlToggle->isOn);
}

TEST(OptionScreen, StoredMusicOffMutesFromTheStartBeforeAnySwitchIsTouched) {
  StartScreenRun run;
  // The callback given to start() writes the preference early enough for this start to read it, so
  // no switch has to be pressed.
  run.start([](eng::Engine& engine) { engine.prefs().setInt("MusicOn", 0); });
  EXPECT_TRUE(musicMuted());
  EXPECT_EQ(run.option().musicText->text, "Off");
  EXPECT_FALSE(run.option().musicOnImage->enabled());
  // Only 1 means on.
  run.start([](eng::Engine& engine) { engine.prefs().setInt("MusicOn", 2); });
  EXPECT_TRUE(musicMuted());
  EXPECT_FALSE(run.option().musicToggle->isOn);
}

// The stored string appears unchanged; the label does no parsing or reformatting of its own.
TEST(OptionScreen, TheSavedTimeShowsTheLastCloudSave) {
  StartScreenRun run;
  run.start([](eng::Engine& engine) { engine.prefs().setString("SaveDate", "12/24/2026 18:30:05"); });
  EXPECT_EQ(run.option().savedTime->text, "12/24/2026 18:30:05");
}

// Both toasts share one object, and each message starts its own timer of about two seconds. The
// second message at 1.5 s replaces the text but does not extend the first timer: the toast is
// still up at 1.95 s and gone at 2.05 s, when the second message is only 0.55 s old.
TEST(OptionScreen, TwoToastsOneAndAHalfSecondsApartEndWithTheFirstTimer) {
  StartScreenRun run;
  run.start();
  brindle::Option& o = run.option();
  EXPECT_FALSE(o.SavedToast->activeSelf());
  o.ToastMessage("Game Saved");
  EXPECT_TRUE(o.SavedToast->activeSelf());
  EXPECT_EQ(o.toastText->text, "Game Saved");
  run.driver().stepSeconds(1.5);
  o.ToastMessage("Load Error");
  EXPECT_EQ(o.toastText->text, "Load Error");
  run.driver().stepSeconds(0.45);
  EXPECT_TRUE(o.SavedToast->activeSelf());
  run.driver().stepSeconds(0.1);
  EXPECT_FALSE(o.SavedToast->activeSelf());
  EXPECT_EQ(o.toastText->text, "Load Error");
  // The second timer ends on a hidden toast and changes nothing.
  run.driver().stepSeconds(1.6);
  EXPECT_FALSE(o.SavedToast->activeSelf());
}

// The signed-out look: the three cloud buttons are dead and half transparent, while the log button
// stays usable because it is the way to sign in. One icon and one label stand for the rest here;
// the colour test below covers both of each.
void expectSignedOut(brindle::Option& o) {
  EXPECT_EQ(o.googlePlayLogText->text, "Log In");
  for (eng::Button* b : {o.googlePlaySaveButton.get(), o.googlePlayLoadButton.get(), o.achievmentButton.get()})
    EXPECT_FALSE(b->interactable);
  EXPECT_TRUE(o.googlePlayLogButton->interactable);
  EXPECT_FLOAT_EQ(o.saveImage->color.a, 0.5f);
  EXPECT_FLOAT_EQ(o.googlePlayLoadText->color.a, 0.5f);
}

TEST(OptionScreen, WithoutAGameServiceTheCloudButtonsShowSignedOutAndSaySoOnce) {
  StartScreenRun run;
  // The service is removed during the setup of the start, so Option has to come up without one.
  run.start([](eng::Engine& engine) { engine.destroy(engine.findObjectOfType<brindle::PlayGameServices>()); });
  brindle::Option& o = run.option();
  // Held by reference, so the later count also sees lines logged by the presses.
  const eng::Log& log = run.engine().log();
  EXPECT_EQ(level_test::logCount(log, "LogOUT-------------------"), 1);
  expectSignedOut(o);
  run.openOptions();
  run.press("Options/Panel/LogInButton");
  run.press("Options/Panel/SaveButton");  // not interactable: nothing happens
  const std::string line = "Option: no game service in this scene; the cloud buttons stay signed out";
  // Counted after both presses, so neither of them may add a second copy of the line.
  EXPECT_EQ(level_test::logCount(log, line), 1);
  expectSignedOut(o);
}

// Follows one session: signed out in the first frame, signed in by the service on its own, a save
// begun, then signed out by the same button that would sign in.
TEST(OptionScreen, TheServicesSilentSignInTurnsTheButtonsOnAndTheSignInButtonSignsOut) {
  StartScreenRun run;
  run.start();
  brindle::Option& o = run.option();
  expectSignedOut(o);  // the service has not answered in the first frame
  run.driver().stepSeconds(0.5);
  // Asserted, because the presses that follow mean nothing unless the service is signed in.
  ASSERT_TRUE(brindle::PlayGameServices::playGameServices->isLogtIn);
  EXPECT_EQ(o.googlePlayLogText->text, "Log Out");
  EXPECT_TRUE(o.googlePlaySaveButton->interactable);
  run.openOptions();
  run.press("Options/Panel/SaveButton");
  EXPECT_TRUE(brindle::PlayGameServices::playGameServices->isSaving);
  // The service answers in later frames and not within the press, so time is stepped after the
  // save and again after the sign-out before the result is read.
  run.driver().stepSeconds(0.5);
  run.press("Options/Panel/LogInButton");
  run.driver().stepSeconds(0.5);
  EXPECT_FALSE(brindle::PlayGameServices::playGameServices->isLogtIn);
  expectSignedOut(o);
}

TEST(OptionScreen, SignedInLooksOpaqueAndSignedOutTakesTheLoadIconsColour) {
  StartScreenRun run;
  run.start();
  brindle::Option& o = run.option();
  // Called directly, which sets the look of the buttons without waiting for the service.
  o.GooglePlayLoginButton(true);
  EXPECT_TRUE(run.engine().log().contains("LogIN---------------------"));
  EXPECT_EQ(o.googlePlayLogText->text, "Log Out");
  for (eng::Button* b : {o.googlePlaySaveButton.get(), o.googlePlayLoadButton.get(), o.achievmentButton.get()})
    EXPECT_TRUE(b->interactable);
  for (eng::Graphic* g : std::initializer_list<eng::Graphic*>{o.saveImage.get(), o.loadImage.get(),
                                                              o.googlePlaySaveText.get(), o.googlePlayLoadText.get()}) {
    EXPECT_EQ(g->color.r, 1.0f);
    EXPECT_EQ(g->color.a, 1.0f);
  }
  // Each graphic gets a colour of its own so that the source of the signed-out tint can be told.
  // Both icons must end with the load icon's red 0.2 and blue 0.6, not the save icon's 0.9, and
  // both labels with the save label's green 0.3. The alpha becomes 0.5 in all four.
  o.loadImage->color = {0.2f, 0.4f, 0.6f, 1};
  o.saveImage->color = {0.9f, 0.9f, 0.9f, 1};
  o.googlePlaySaveText->color = {0.1f, 0.3f, 0.5f, 1};
  o.GooglePlayLoginButton(false);
  EXPECT_EQ(o.googlePlayLogText->text, "Log In");
  for (eng::Image* icon : {o.saveImage.get(), o.loadImage.get()}) {
    EXPECT_FLOAT_EQ(icon->color.r, 0.2f);
    EXPECT_FLOAT_EQ(icon->color.b, 0.6f);
    EXPECT_FLOAT_EQ(icon->color.a, 0.5f);
  }
  for (eng::Text* label : {o.googlePlaySaveText.get(), o.googlePlayLoadText.get()}) {
    EXPECT_FLOAT_EQ(label->color.g, 0.3f);
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
  }
  for (eng::Button* b : {o.googlePlaySaveButton.get(), o.googlePlayLoadButton.get(), o.achievmentButton.get()})
    EXPECT_FALSE(b->interactable);
}

// The toast is read straight after the press with no time stepped for an answer, so "Game Loaded"
// reports the press and not a finished load.
TEST(OptionScreen, TheLoadButtonToastsBeforeTheServiceAnswers) {
  StartScreenRun run;
  run.start();
  run.option().GooglePlayLoginButton(true);
  run.openOptions();
  run.press("Options/Panel/LoadButton");
  EXPECT_TRUE(run.option().SavedToast->activeSelf());
  EXPECT_EQ(run.option().toastText->text, "Game Loaded");
}

// Looks the picker up at each call, so it can be used again after the page was reopened or the
// game restarted.
brindle::ColorPicker& picker(StartScreenRun& run) {
  auto* p = run.engine().findObjectOfType<brindle::ColorPicker>();
  EXPECT_NE(p, nullptr);
  return *p;
}

// Checks all eight swatches against the manager's colour table. The chosen one is opaque with its
// frame image enabled; the others have alpha 0.4 and no frame. An index outside 0 to 7 matches no
// swatch, so passing 8 asks for all of them to be dimmed.
void expectChosen(brindle::ColorPicker& p, int chosen) {
  // Guards the indexing below; a failed assertion here leaves only this helper, and the calling
  // test goes on.
  ASSERT_EQ(p.imageColorArray.size(), 8u);
  const auto& colours = brindle::GameManager::gameManager->playerColor;
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    eng::Image* swatch = p.imageColorArray[i].get();
    const bool isChosen = static_cast<int>(i) == chosen;
    EXPECT_FLOAT_EQ(swatch->color.a, isChosen ? 1.0f : 0.4f);
    EXPECT_FLOAT_EQ(swatch->color.r, colours[i].r);
    EXPECT_FLOAT_EQ(swatch->color.g, colours[i].g);
    EXPECT_FLOAT_EQ(swatch->color.b, colours[i].b);
    // The frame is the swatch's parent object, and its own image is what marks the choice.
    EXPECT_EQ(swatch->gameObject().transform().parent()->getComponent<eng::Image>()->enabled(), isChosen);
  }
}

TEST(OptionScreen, PickingSwatchThreeStoresItAndTheLevelsCreatureWearsIt) {
  StartScreenRun run;
  run.start();
  run.openColourPage();
  expectChosen(picker(run), 0);
  run.press("ColorPage/Frame3/Swatch");
  expectChosen(picker(run), 3);
  EXPECT_EQ(run.engine().prefs().getInt("PlayerColor", -1), 3);
  EXPECT_TRUE(run.engine().log().contains("Yellow Pick"));
  run.press("ColorPage/BackButton");
  // A closed page can no longer be found by its path, so opening it again must restore the mark
  // from the stored number.
  EXPECT_EQ(run.engine().find("StartScreen/ColorPage"), nullptr);
  run.press("Options/Panel/ColorButton");
  expectChosen(picker(run), 3);

  run.start();
  run.openColourPage();
  expectChosen(picker(run), 3);

  // The level is loaded in the same run, so the pick reaches the creature through the stored
  // preference and the manager's table.
  ASSERT_TRUE(testing_support::succeeded(run.driver().loadScene("Level_1")));
  run.driver().step(2);
  auto* creature = run.engine().findObjectOfType<brindle::PlayerController>();
  ASSERT_NE(creature, nullptr);
  const eng::Color worn = creature->gameObject().getComponent<eng::SpriteRenderer>()->color;
  const eng::Color yellow = brindle::GameManager::gameManager->playerColor[3];
  // Only red, green and blue are compared; the sprite's alpha is left open.
  EXPECT_FLOAT_EQ(worn.r, yellow.r);
  EXPECT_FLOAT_EQ(worn.g, yellow.g);
  EXPECT_FLOAT_EQ(worn.b, yellow.b);
}

// The start page's creature wears the pick at once, and the stored colour at the next start.
TEST(OptionScreen, TheStartScreensCreatureWearsThePickedColour) {
  StartScreenRun run;
  run.start();
  // This pointer is used until the restart at the end, where the creature is looked up again.
  eng::Image* creature = run.get<eng::Image>("StartPanel/Creature");
  ASSERT_NE(creature, nullptr);
  const auto& colours = brindle::GameManager::gameManager->playerColor;
  EXPECT_EQ(creature->color, colours[0]);
  struct Pick {
    const char* swatch;
    eng::Color worn;
  };
  // Two picks in a row show that a later one replaces the earlier. Two back buttons lead from the
  // colour page over the options to the start page, where the creature is active again.
  for (Pick pick : {Pick{"ColorPage/Frame5/Swatch", colours[5]}, Pick{"ColorPage/Frame7/Swatch", colours[7]}}) {
    run.openColourPage();
    run.press(pick.swatch);
    run.press("ColorPage/BackButton");
    run.press("Options/Panel/BackButton");
    ASSERT_TRUE(creature->gameObject().activeInHierarchy());
    EXPECT_EQ(creature->color, pick.worn) << pick.swatch;
  }
  // A stored number outside the table: white, as the level's creature would be.
  run.engine().prefs().setInt("PlayerColor", 8);
  // One frame is enough: the creature follows the stored number even when it changes without a
  // pick.
  run.driver().step();
  EXPECT_EQ(creature->color, eng::Color::white());

  // Copied before the restart, because `colours` refers into the current manager's table.
  const eng::Color orange = colours[2];
  run.engine().prefs().setInt("PlayerColor", 2);
  run.start();
  EXPECT_EQ(run.get<eng::Image>("StartPanel/Creature")->color, orange);
}

TEST(OptionScreen, EveryColourHasItsLogLineAndOtherNumbersNone) {
  const char* lines[] = {"White Pick", "Red Pick",  "Orange Pick", "Yellow Pick",
                         "Green Pick", "Blue Pick", "Purple Pick", "Pink Pick"};
  StartScreenRun run;
  run.start();
  run.openColourPage();
  for (int i = 0; i < 8; ++i) {
    // Cleared before each press, so a line found afterwards comes from this swatch and not from an
    // earlier one.
    run.engine().log().clear();
    run.press("ColorPage/Frame" + std::to_string(i) + "/Swatch");
    EXPECT_TRUE(run.engine().log().contains(lines[i])) << i;
  }
  run.engine().log().clear();
  // There is no ninth swatch to press, so the method is called directly. The number 8 logs nothing
  // at all, yet it is stored and leaves every swatch dimmed.
  picker(run).PickColor(8);
  EXPECT_TRUE(run.engine().log().lines().empty());
  expectChosen(picker(run), 8);  // none chosen
  EXPECT_EQ(run.engine().prefs().getInt("PlayerColor", -1), 8);
}

// A start page button and the scene that must be active after it was pressed.
struct Leads {
  const char* button;
  const char* scene;
};

TEST(OptionScreen, TheStartPageLeadsToTheLevelSelectAndTheMultiplayerSetupBehindTheLoadingImage) {
  for (Leads c :
       {Leads{"StartPanel/StartButton", "LevelSelect"}, Leads{"StartPanel/MultiplayerButton", "MultiplayerSetup"}}) {
    SCOPED_TRACE(c.button);
    // Each case needs a fresh run, since the first one leaves the start screen.
    StartScreenRun run;
    run.start();
    run.press(c.button);
    EXPECT_NE(run.engine().find("StartScreen/Loading/LoadingImage"), nullptr);
    // The loading image comes up with the press, and the next scene follows after kWaitSeconds;
    // the extra 0.1 s steps safely past that limit.
    run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
    EXPECT_EQ(run.engine().activeSceneName(), c.scene);
  }
}

TEST(OptionScreen, QuitEndsTheGame) {
  StartScreenRun run;
  run.start();
  run.press("StartPanel/QuitButton");
  // Quitting is recorded as a request on the engine, which the test can read while its own process
  // carries on.
  EXPECT_TRUE(run.engine().quitRequested());
}

}  // namespace
