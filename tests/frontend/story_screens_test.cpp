// The story screens: the intro's messages, its button, its video and the music; the two
// end scenes with their closing messages, stings and the way back to the start screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/end.h"
#include "frontend/intro.h"
#include "frontend/video_end.h"
#include "level/game_manager.h"
#include "level/loading_screen.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "screen_test_support.h"

namespace {

using brindle::End;
using brindle::Intro;
using level_test::GameRun;
using screen_test::press;

// Plays the intro and the two end scenes on the headless engine by loading scenes, pressing their
// buttons and stepping simulated time, then reads back texts, counters, mute flags and the active
// scene. The preferences are written before a scene is loaded, because the scenes pick up the
// language and the music setting then. Taps and timed events drive the same counters, so many
// tests step to just before an event and then just past it. This constant is the video length
// those steps are built on, and it has to match the intro's film.
constexpr double kVideoSeconds = 15;

// English is the only translated intro; every other language number shows its one-word label
// and the shared draft of messages 2 to 5.
const std::vector<std::string> kDraft = {
    "Wir are the four gods of the forest.", "Der other three gods got already catched and locked.",
    "Sie are close and try to catch me. I try to lure them away.",
    "Gehe forth my friend and free us all so that the forest can continue to flourish. "};

struct IntroRow {
  int language;
  std::vector<std::string> messages;
};

std::vector<IntroRow> introRows() {
  // Puts the language's one-word label in front of the four shared draft lines, which makes the
  // five messages the intro holds.
  auto draft = [](const char* first) {
    std::vector<std::string> row{first};
    row.insert(row.end(), kDraft.begin(), kDraft.end());
    return row;
  };
  // The row for 10 stays first, since the test of the default language reads it by index. The
  // numbers 42 and 0 belong to no translation and get the label "English" with the draft, not the
  // texts of row 10.
  return {{10,
           {"Hello, Brindle. You are our last hope to save this forest.", "We are the four gods of the forest.",
            "The other three gods got already catched and locked.",
            "They are close and try to catch me. I try to lure them away.",
            "Go forth my friend and free us all so that the forest can continue to flourish. "}},
          {14, draft("French")},
          {15, draft("German.")},
          {21, draft("Italian")},
          {28, draft("Portuguese")},
          {34, draft("Spanish")},
          {42, draft("English")},
          {0, draft("English")}};
}

struct EndRow {
  int language;
  std::string gods, factory;
};

// Has to stand above kEndRows, which copies its strings while the globals are initialised; that
// happens in order of definition within a file.
const EndRow kEnglishEnd{10, "Thanks Brindle! Finally we are free and can take care of the forest!",
                         "Thanks Brindle! Finally the factory was destroyed!"};
const EndRow kEndRows[] = {
    kEnglishEnd,
    {14, "Merci Brindle! Enfin, nous sommes libres et pouvons prendre soin de la forêt !",
     "Merci Brindle! Enfin l'usine est détruite!"},
    {15, "Danke Brindle! Endlich sind wir frei und können uns um den Wald kümmern!",
     "Danke Brindle! Endlich wurde die Fabrik zerstört!"},
    {21, "Grazie Brindle! Finalmente siamo liberi e possiamo prenderci cura della foresta!",
     "Grazie Brindle! Alla fine la fabbrica viene distrutta!"},
    {28, "Obrigado Brindle! Finalmente estamos livres e podemos cuidar da floresta!",
     "Obrigado Brindle! Finalmente a fábrica é destruída!"},
    {34, "Gracias Brindle! Por fin somos libres y podemos cuidar el bosque!",
     "Gracias Brindle! Finalmente la fábrica es destruida.!"},
    {42, kEnglishEnd.gods, kEnglishEnd.factory},
    {0, kEnglishEnd.gods, kEnglishEnd.factory},
};

// Looked up afresh on each call, so the answer comes from the game manager of the moment. One must
// already exist, so a scene is loaded before the first call.
eng::AudioSource* music() { return brindle::GameManager::gameManager->gameObject().getComponent<eng::AudioSource>(); }

class StoryScreens : public ::testing::Test {
 protected:
  // One run serves a whole test, so preferences set for one scene still hold for the next load
  // until they are changed or deleted.
  GameRun run;
  eng::Engine& engine() { return run.engine(); }
  eng::Preferences& prefs() { return engine().prefs(); }

  // Each call loads the scene again, so a pointer from an earlier call must not be used after it.
  Intro* openIntro() {
    run.load("Intro");
    Intro* intro = run.driver().get<Intro>();
    EXPECT_NE(intro, nullptr);
    return intro;
  }
  const std::string& message() { return engine().find("Messages/Panel/Message")->getComponent<eng::Text>()->text; }
  const std::string& closing() { return engine().find("End/Panel/Message")->getComponent<eng::Text>()->text; }
  // An image that can't be found counts as not shown, the same as an inactive one.
  bool loadingShown() {
    eng::GameObject* image = engine().find("Loading/LoadingImage");
    return image && image->activeInHierarchy();
  }
};

TEST_F(StoryScreens, TheIntroFillsItsFiveMessagesInTheLanguageAndShowsTheFirst) {
  for (const IntroRow& row : introRows()) {
    SCOPED_TRACE(row.language);
    prefs().setInt("Language", row.language);
    Intro* intro = openIntro();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->introMessages, row.messages);
    EXPECT_EQ(message(), row.messages[0]);
    // The array is written in place; what comes back is a fresh one of five empty entries.
    std::vector<std::string> filled(5);
    EXPECT_EQ(intro->SetCorrectLanguageMessages(filled), std::vector<std::string>(5));
    EXPECT_EQ(filled, row.messages);
  }
  // With no language stored, the intro falls back to 10, English.
  prefs().deleteKey("Language");
  EXPECT_EQ(openIntro()->GetLanguage(), 10);
  EXPECT_EQ(message(), introRows()[0].messages[0]);
}

TEST_F(StoryScreens, TheFirstTapLoadsTheFirstLevelAndLaterTapsPageOnToTheLastMessage) {
  prefs().setInt("Language", 10);
  Intro* intro = openIntro();
  const std::vector<std::string> messages = intro->introMessages;
  EXPECT_TRUE(music()->mute);
  EXPECT_FALSE(loadingShown());

  // The first press starts the loading and leaves message 0 in place. The second brings the
  // counter to 2 and shows entry 2, so paging passes over entry 1.
  press(run, "Messages/IntroButton");
  EXPECT_EQ(intro->counter, 1);
  EXPECT_TRUE(loadingShown());
  EXPECT_FALSE(music()->mute);
  EXPECT_EQ(message(), messages[0]);
  // The messages are drawn above the loading image, and the button still takes taps.
  for (std::size_t entry : {2u, 3u, 4u}) {
    press(run, "Messages/IntroButton");
    EXPECT_EQ(message(), messages[entry]) << entry;
  }
  // Four presses came before these, so the counter reaches 7 while the text stays at entry 4, the
  // last one.
  for (int later = 0; later < 3; ++later) press(run, "Messages/IntroButton");
  EXPECT_EQ(intro->counter, 7);
  EXPECT_EQ(message(), messages[4]);

  // The wait began with the first press, so a full wait from here is sure to pass its end.
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds);
  ASSERT_EQ(engine().activeSceneName(), "Level_1");
  EXPECT_FALSE(music()->mute);
  // The first level greets the player with its first tip.
  EXPECT_EQ(engine().find("Tutorial/TapPanel/Tip")->getComponent<eng::Text>()->text, "1. Tap the screen.");
}

TEST_F(StoryScreens, WithTheMusicOffTheVideoIsSilentAndTheMusicStaysMutedIntoTheLevel) {
  prefs().setInt("MusicOn", 0);
  openIntro();
  auto* video = engine().find("Film/Video")->getComponent<eng::VideoPlayer>();
  EXPECT_TRUE(video->getDirectAudioMute(0));
  EXPECT_TRUE(music()->mute);
  press(run, "Messages/IntroButton");
  EXPECT_TRUE(music()->mute);
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds + 0.1);
  ASSERT_EQ(engine().activeSceneName(), "Level_1");
  EXPECT_TRUE(music()->mute);

  prefs().setInt("MusicOn", 1);
  openIntro();
  EXPECT_FALSE(engine().find("Film/Video")->getComponent<eng::VideoPlayer>()->getDirectAudioMute(0));
}

// A suite of its own, because googletest doesn't allow TEST and TEST_F under one suite name. Each
// setting gets a fresh run.
TEST(StoryScreensBack, LeavingTheIntroWithTheBackKeyGivesTheMusicBack) {
  for (int musicOn : {1, 0}) {
    GameRun run;
    run.engine().prefs().setInt("MusicOn", musicOn);
    run.load("Intro");
    EXPECT_TRUE(music()->mute);
    run.driver().keyDown(eng::Key::Escape);
    run.driver().step();
    run.driver().keyUp(eng::Key::Escape);
    run.driver().step();
    ASSERT_EQ(run.engine().activeSceneName(), "LevelSelect") << musicOn;
    EXPECT_EQ(music()->mute, musicOn != 1) << musicOn;
  }
}

TEST_F(StoryScreens, APlayerWhoNeverTapsSeesTheFirstMessageUntilTheVideoEndsAndTheLevelLoads) {
  Intro* intro = openIntro();
  const std::string first = intro->introMessages[0];
  auto* video = engine().find("Film/Video")->getComponent<eng::VideoPlayer>();
  ASSERT_TRUE(video->isPlaying());
  // Stops at 14.5 seconds, before the film's end; the next step reaches 15.5, where the end acts
  // like a first tap and sets the counter to 1.
  run.driver().stepSeconds(kVideoSeconds - 0.5);
  EXPECT_EQ(intro->counter, 0);
  EXPECT_EQ(message(), first);
  EXPECT_FALSE(loadingShown());
  run.driver().stepSeconds(1);
  EXPECT_EQ(intro->counter, 1);
  EXPECT_TRUE(loadingShown());
  EXPECT_FALSE(music()->mute);
  // The video does not start again.
  run.driver().stepSeconds(brindle::LoadingScreen::kWaitSeconds);
  EXPECT_EQ(engine().activeSceneName(), "Level_1");
}

TEST_F(StoryScreens, TheVideosEndAfterATapShowsTheThirdMessageWhileTheLevelLoads) {
  Intro* intro = openIntro();
  // The tap comes at 14 seconds and makes the counter 1; the film ends at 15 and makes it 2, which
  // shows entry 2. The steps stop at about 15.2, before the loading wait that began with the tap
  // is over.
  run.driver().stepSeconds(kVideoSeconds - 1);
  press(run, "Messages/IntroButton");
  run.driver().stepSeconds(1.2);
  ASSERT_EQ(engine().activeSceneName(), "Intro");
  EXPECT_EQ(intro->counter, 2);
  EXPECT_EQ(message(), intro->introMessages[2]);
}

TEST_F(StoryScreens, AVideoEndWithoutAnIntroDoesNothing) {
  openIntro();
  engine().destroy(engine().find("Intro"));
  run.driver().step();
  ASSERT_EQ(run.driver().get<Intro>(), nullptr);
  auto* video = engine().find("Film/Video")->getComponent<eng::VideoPlayer>();
  run.driver().get<brindle::VideoEnd>()->CheckOver(*video);
  // Long enough for the film to reach its own end and for a level load started by it, or by the
  // direct call above, to finish and be noticed.
  run.driver().stepSeconds(kVideoSeconds + brindle::LoadingScreen::kWaitSeconds + 1);
  EXPECT_EQ(engine().activeSceneName(), "Intro");
  EXPECT_FALSE(loadingShown());
}

TEST_F(StoryScreens, EachEndSceneShowsItsClosingMessageInTheLanguage) {
  for (const EndRow& row : kEndRows) {
    SCOPED_TRACE(row.language);
    prefs().setInt("Language", row.language);
    run.load("End_Gods");
    EXPECT_EQ(run.driver().get<End>()->endNumber, 0);
    EXPECT_EQ(closing(), row.gods);
    run.load("End_Factory");
    EXPECT_EQ(run.driver().get<End>()->endNumber, 1);
    EXPECT_EQ(closing(), row.factory);
  }
  prefs().deleteKey("Language");
  run.load("End_Factory");
  EXPECT_EQ(closing(), kEnglishEnd.factory);
}

TEST_F(StoryScreens, TheThirdChangeTextReturnsToTheStartScreenByTheButtonOrOnItsOwn) {
  run.load("End_Gods");
  // A copy, because closing() returns a reference to the live text, which would otherwise be
  // compared with itself.
  const std::string shown = closing();
  for (int call = 1; call <= 2; ++call) {
    press(run, "End/NextButton");
    run.driver().step();
    EXPECT_EQ(engine().activeSceneName(), "End_Gods") << call;
    EXPECT_EQ(closing(), shown) << call;
  }
  press(run, "End/NextButton");
  run.driver().step();
  EXPECT_EQ(engine().activeSceneIndex(), 0);

  // The animation's calls come a few seconds apart; with one tap between them the third
  // arrives sooner.
  run.load("End_Gods");
  // By 9 seconds the animation has made one call. The tap makes the second, and the animation's
  // next call, due within the following 1.2 seconds, is the third and leaves the scene.
  run.driver().stepSeconds(9);
  EXPECT_EQ(engine().activeSceneName(), "End_Gods");
  EXPECT_EQ(run.driver().get<End>()->counter, 1);
  press(run, "End/NextButton");
  run.driver().stepSeconds(1.2);
  EXPECT_EQ(engine().activeSceneIndex(), 0);

  run.load("End_Gods");
  // Without taps all three calls come from the animation, the third between 14.5 and 15.5 seconds.
  run.driver().stepSeconds(14.5);
  EXPECT_EQ(engine().activeSceneName(), "End_Gods");
  run.driver().stepSeconds(1);
  EXPECT_EQ(engine().activeSceneIndex(), 0);
}

TEST_F(StoryScreens, TheFactorysEndingGoesOnToTheGodsByItsButtonOrAfterAWhile) {
  run.load("End_Factory");
  press(run, "End/NextButton");
  run.driver().step();
  EXPECT_EQ(engine().activeSceneName(), "End_Gods");

  run.load("End_Factory");
  // The scene moves on by itself between 7.5 and 8.5 seconds after loading.
  run.driver().stepSeconds(7.5);
  EXPECT_EQ(engine().activeSceneName(), "End_Factory");
  run.driver().stepSeconds(1);
  EXPECT_EQ(engine().activeSceneName(), "End_Gods");
  // and from there, untouched, back to the start screen.
  run.driver().stepSeconds(15.5);
  EXPECT_EQ(engine().activeSceneIndex(), 0);
}

TEST_F(StoryScreens, AnEndScenePlaysItsOwnStingAndLeavesTheMusicAlone) {
  struct Case {
    const char* scene;
    const char* sting;
    int musicOn;
  };
  // The loop sets the mute on the music before it loads the case's own scene, so a scene must be
  // up already.
  run.load("StartScreen");
  for (Case c : {Case{"End_Gods", "end_gods.wav", 1}, Case{"End_Factory", "end_factory.wav", 1},
                 Case{"End_Gods", "end_gods.wav", 0}, Case{"End_Factory", "end_factory.wav", 0}}) {
    SCOPED_TRACE(std::string(c.scene) + " MusicOn " + std::to_string(c.musicOn));
    prefs().setInt("MusicOn", c.musicOn);
    // As the options screen leaves it.
    music()->setMute(c.musicOn != 1);
    run.load(c.scene);
    eng::AudioSource* sting = run.driver().get<End>()->audio.get();
    ASSERT_NE(sting, nullptr);
    EXPECT_NE(sting, music());
    EXPECT_EQ(sting->clip, c.sting);
    EXPECT_TRUE(sting->isPlaying());
    EXPECT_EQ(sting->mute, c.musicOn != 1);
    EXPECT_EQ(music()->mute, c.musicOn != 1);
    // Holds with the music off too: the setting mutes the source and doesn't stop it.
    EXPECT_TRUE(music()->isPlaying());
  }
}

}  // namespace
