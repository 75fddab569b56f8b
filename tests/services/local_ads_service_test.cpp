#include "platform/services/local_ads_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/headless_driver.h"
#include "platform/services/ads_service.h"
#include "platform/services/ads_stand_in_panel.h"
#include "platform/storage/system_language.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

// Writes every callback it gets as one line.
class RecordingListener : public eng::Component,
                          public eng::AdsInitializationListener,
                          public eng::AdsLoadListener,
                          public eng::AdsShowListener {
 public:
  // Lines stay in order of arrival, so one comparison checks content, order and number of
  // callbacks. Error messages are left out, which means a failed show reads "show-failed OneLeave
  // NotReady" and the wording can change without breaking these tests.
  std::vector<std::string> calls;
  void OnInitializationComplete() override { calls.push_back("init"); }
  void OnInitializationFailed(eng::AdsInitializationError e, const std::string&) override {
    calls.push_back("init-failed " + std::string(eng::nameOf(e)));
  }
  void OnAdLoaded(const std::string& p) override { calls.push_back("loaded " + p); }
  void OnAdFailedToLoad(const std::string& p, eng::AdsLoadError e, const std::string&) override {
    calls.push_back("load-failed " + p + " " + std::string(eng::nameOf(e)));
  }
  void OnShowFailure(const std::string& p, eng::AdsShowError e, const std::string&) override {
    calls.push_back("show-failed " + p + " " + std::string(eng::nameOf(e)));
  }
  void OnShowStart(const std::string& p) override { calls.push_back("start " + p); }
  void OnShowClick(const std::string& p) override { calls.push_back("click " + p); }
  void OnShowComplete(const std::string& p, eng::AdsShowCompletionState s) override {
    calls.push_back("complete " + p + " " + std::string(eng::nameOf(s)));
  }
};

eng::EngineConfig quiet() {
  eng::EngineConfig c;
  c.logToStderr = false;
  return c;
}

// A plain struct rather than a gtest fixture, so one test can build several, one after another or
// nested, each with its own engine. The engine owns the listener's object; the pointer is dead
// once that object is destroyed.
struct AdsFixture {
  eng::HeadlessDriver driver{quiet()};
  RecordingListener* listener = nullptr;
  AdsFixture() {
    listener = driver.engine().createObject("listener")->addComponent<RecordingListener>();
    driver.step();
  }
  // Initialises, loads and shows with a step after each request, as the game does.
  void initLoadShow() {
    // All three requests are made whatever the earlier answers were. That is how a failed
    // initialisation also shows up as a failed load and a failed show. In the modes that can show,
    // "start" has arrived by the time this returns.
    eng::adsService().initialize("1234567", false, listener);
    driver.step();
    eng::adsService().load("OneLeave", listener);
    driver.step();
    eng::adsService().show("OneLeave", listener);
    driver.step();
  }
};

TEST(LocalAdsService, ResultsArriveInALaterFrameAndTheVideoEndsAfterItsLength) {
  AdsFixture f;
  eng::adsService().initialize("1234567", false, f.listener);
  // The request returns before any callback is made, so a caller is never re-entered from inside
  // its own call. The load below keeps to the same rule.
  EXPECT_TRUE(f.listener->calls.empty());
  f.driver.step();
  EXPECT_EQ(f.listener->calls, std::vector<std::string>{"init"});

  eng::adsService().load("OneLeave", f.listener);
  EXPECT_EQ(f.listener->calls.size(), 1u);
  f.driver.step();
  eng::adsService().show("OneLeave", f.listener);
  f.driver.step();
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"init", "loaded OneLeave", "start OneLeave"}));

  // The two steps bracket the end of the video: 0.1 seconds before it there are still three lines,
  // and 0.1 seconds after it the completion has come.
  f.driver.stepSeconds(eng::LocalAdsService::kVideoSeconds - 0.1);
  EXPECT_EQ(f.listener->calls.size(), 3u);
  f.driver.stepSeconds(0.2);
  EXPECT_EQ(f.listener->calls.back(), "complete OneLeave Completed");
}

TEST(LocalAdsService, EachModeFailsOnlyItsOwnStep) {
  struct Case {
    eng::AdsMode mode;
    std::vector<std::string> expected;
  };
  // A failing step makes the later requests fail with their own reasons: after FailInit the load
  // reports Initialization and the show NotInitialized, and after FailLoad the show reports
  // NotReady. Off differs from the failures in that it answers nothing, so its list is empty.
  const std::vector<Case> cases = {
      {eng::AdsMode::Complete, {"init", "loaded OneLeave", "start OneLeave", "complete OneLeave Completed"}},
      {eng::AdsMode::Skip, {"init", "loaded OneLeave", "start OneLeave", "complete OneLeave Skipped"}},
      {eng::AdsMode::FailInit,
       {"init-failed InternalError", "load-failed OneLeave Initialization", "show-failed OneLeave NotInitialized"}},
      {eng::AdsMode::FailLoad, {"init", "load-failed OneLeave NoFill", "show-failed OneLeave NotReady"}},
      {eng::AdsMode::FailShow, {"init", "loaded OneLeave", "show-failed OneLeave VideoPlayerError"}},
      {eng::AdsMode::Off, {}},
  };
  for (const Case& c : cases) {
    AdsFixture f;
    eng::setAdsMode(c.mode);
    f.initLoadShow();
    f.driver.stepSeconds(eng::LocalAdsService::kVideoSeconds + 0.1);
    EXPECT_EQ(f.listener->calls, c.expected) << eng::nameOf(c.mode);
  }
}

// One load pays for one show. A second show during the video is refused without ending the first,
// Escape then ends that one as Skipped, and a further show fails because the load has been spent.
TEST(LocalAdsService, AVideoIsShownOnceAndEscapeSkipsIt) {
  AdsFixture f;
  f.initLoadShow();
  eng::adsService().show("OneLeave", f.listener);  // still showing
  f.driver.step();
  EXPECT_EQ(f.listener->calls.back(), "show-failed OneLeave AlreadyShowing");
  // Press and release fall within the same frame, and the skip must still be noticed.
  f.driver.keyDown(eng::Key::Escape);
  f.driver.keyUp(eng::Key::Escape);
  f.driver.step();
  EXPECT_EQ(f.listener->calls.back(), "complete OneLeave Skipped");

  eng::adsService().show("OneLeave", f.listener);  // used up: needs a new load
  f.driver.step();
  EXPECT_EQ(f.listener->calls.back(), "show-failed OneLeave NotReady");
}

// Null when no video is running, because the panel exists only for the length of the show.
eng::AdsStandInPanel* standInPanel(eng::HeadlessDriver& driver) {
  return driver.engine().findObjectOfType<eng::AdsStandInPanel>();
}

// The path starts at the panel's own object and must lead to one with a Text, as nothing here
// handles a missing step.
std::string panelText(eng::AdsStandInPanel* panel, const char* path) {
  return panel->transform().find(path)->getComponent<eng::Text>()->text;
}

TEST(LocalAdsService, TheVideoIsAPanelThatSaysSoCountsASecondDownAndEndsCompletedOrSkippedByItsButton) {
  for (bool pressSkip : {false, true}) {
    SCOPED_TRACE(pressSkip ? "Skip pressed" : "watched to the end");
    AdsFixture f;
    f.initLoadShow();
    ASSERT_EQ(f.listener->calls.back(), "start OneLeave");
    eng::AdsStandInPanel* panel = standInPanel(f.driver);
    ASSERT_NE(panel, nullptr) << "nothing shows while the video runs";
    EXPECT_EQ(panelText(panel, "Panel/Title"), "Stand-in video");
    EXPECT_EQ(panelText(panel, "Panel/Countdown"), "1.0");
    // An order over 100 puts the panel in front of canvases sorted at 100 or lower.
    EXPECT_GT(panel->gameObject().getComponent<eng::Canvas>()->sortingOrder, 100);
    f.driver.stepSeconds(0.5);
    EXPECT_EQ(panelText(panel, "Panel/Countdown"), "0.5");
    // The bar gets a tolerance because whole frames need not land exactly on half a second; the
    // countdown beside it is rounded to one decimal.
    EXPECT_NEAR(panel->transform().find("Panel/Bar/Fill")->getComponent<eng::Image>()->fillAmount, 0.5f, 0.05f);
    EXPECT_EQ(f.listener->calls.back(), "start OneLeave") << "ended early";
    if (pressSkip) {
      // The click is given in screen coordinates, so moving the button or changing the panel's
      // layout means changing this point too.
      f.driver.click({640, 204});  // the Skip button at the panel's foot
      f.driver.step(2);
      EXPECT_EQ(f.listener->calls.back(), "complete OneLeave Skipped");
    } else {
      // Together with the half second above this makes 1.05 seconds, just past the end of the
      // video.
      f.driver.stepSeconds(0.55);
      EXPECT_EQ(f.listener->calls.back(), "complete OneLeave Completed");
    }
    f.driver.step();
    EXPECT_EQ(standInPanel(f.driver), nullptr);
    // One more frame has run by now, so a result delivered twice would be counted here.
    EXPECT_EQ(std::count(f.listener->calls.begin(), f.listener->calls.end(), f.listener->calls.back()), 1);
  }
}

TEST(LocalAdsService, ThePanelSpeaksTheDevicesLanguage) {
  struct Case {
    eng::SystemLanguage language;
    const char* title;
    const char* skip;
  };
  // The last row is the fallback: a language without texts of its own gets the English ones.
  const Case cases[] = {{eng::SystemLanguage::English, "Stand-in video", "Skip"},
                        {eng::SystemLanguage::German, "Video-Platzhalter", "Überspringen"},
                        {eng::SystemLanguage::Spanish, "Vídeo de prueba", "Saltar"},
                        {eng::SystemLanguage::French, "Vidéo factice", "Passer"},
                        {eng::SystemLanguage::Italian, "Video segnaposto", "Salta"},
                        {eng::SystemLanguage::Portuguese, "Vídeo de teste", "Pular"},
                        {eng::SystemLanguage::Unknown, "Stand-in video", "Skip"}};
  for (Case c : cases) {
    // The function takes the language as a number, hence the cast. The note is only checked for
    // being present, not for its wording.
    eng::AdsStandInTexts texts = eng::adsStandInTexts(static_cast<int>(c.language));
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.skip, c.skip);
    EXPECT_FALSE(texts.note.empty());
  }
}

// A repeated initialisation is not swallowed: it gets its own "init". The two requests made in one
// frame are answered in the order they were made, and the empty id is refused even though the
// service is already initialised.
TEST(LocalAdsService, EveryInitialisationIsAnsweredAndAnEmptyIdIsRefused) {
  AdsFixture f;
  eng::adsService().initialize("1234567", false, f.listener);
  f.driver.step();
  eng::adsService().initialize("1234567", true, f.listener);
  eng::adsService().initialize("", false, f.listener);
  f.driver.step();
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"init", "init", "init-failed InvalidArgument"}));
}

TEST(LocalAdsService, ResultsForADestroyedListenerAreDropped) {
  AdsFixture f;
  auto* other = f.driver.engine().createObject("other")->addComponent<RecordingListener>();
  f.initLoadShow();
  eng::adsService().initialize("1234567", false, other);
  f.driver.engine().destroy(&f.listener->gameObject());
  f.driver.engine().destroy(&other->gameObject());
  // The pending start, the video's end and the initialisation all find no listener.
  f.driver.stepSeconds(eng::LocalAdsService::kVideoSeconds + 0.5);
  // A load succeeds without a new initialisation, so that state does not depend on the listener
  // that asked for it. The single expected line also shows that no result meant for the destroyed
  // listeners reached this one.
  auto* fresh = f.driver.engine().createObject("fresh")->addComponent<RecordingListener>();
  eng::adsService().load("OneLeave", fresh);
  f.driver.step();
  EXPECT_EQ(fresh->calls, std::vector<std::string>{"loaded OneLeave"});
}

TEST(LocalAdsService, ModesAreReadByName) {
  for (auto mode : {eng::AdsMode::Complete, eng::AdsMode::Skip, eng::AdsMode::FailInit, eng::AdsMode::FailLoad,
                    eng::AdsMode::FailShow, eng::AdsMode::Off})
    EXPECT_EQ(eng::parseAdsMode(eng::nameOf(mode)), mode);
  // An unknown or empty name gives nullopt instead of some default mode, which leaves the choice
  // to the caller.
  EXPECT_EQ(eng::parseAdsMode("completed"), std::nullopt);
  EXPECT_EQ(eng::parseAdsMode(""), std::nullopt);
}

TEST(LocalAdsService, EachEngineHasItsOwnStandIn) {
  {
    AdsFixture f;
    eng::setAdsMode(eng::AdsMode::Off);
  }
  // Built after an engine set to Off is gone, and alive while the inner one fails. Its own "init"
  // at the end proves that neither mode leaked into it, and that adsService() leads back to this
  // engine once the inner one has ended.
  AdsFixture g;
  {
    // An engine made while another runs has its own stand-in too, and leaves the other's alone.
    AdsFixture inner;
    eng::setAdsMode(eng::AdsMode::FailInit);
    inner.initLoadShow();
    EXPECT_EQ(inner.listener->calls.front(), "init-failed InternalError");
  }
  g.initLoadShow();
  EXPECT_EQ(g.listener->calls.front(), "init");
}

}  // namespace
