#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/headless_driver.h"
#include "platform/services/ads_service.h"
#include "platform/services/local_ads_service.h"

namespace {

// Writes every callback it gets as one line.
class RecordingListener : public eng::Component,
                          public eng::AdsInitializationListener,
                          public eng::AdsLoadListener,
                          public eng::AdsShowListener {
 public:
  // Kept in order of arrival, so comparing the whole list checks order and number as well as
  // content. The error messages are left out and only the names of the errors recorded, which
  // leaves the wording free to change.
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

struct AdsFixture {
  eng::HeadlessDriver driver{quiet()};
  RecordingListener* listener = nullptr;
  AdsFixture() {
    listener = driver.engine().createObject("listener")->AddComponent<RecordingListener>();
    // Uses up the first frame, so the listener has started before a request names it.
    driver.step();
  }
  // Initialises, loads and shows with a step after each request, as the game does.
  void initLoadShow() {
    // The result of one request is not looked at before the next is sent. That is why a mode that
    // fails early yields a failure line for each of the later steps too.
    eng::adsService().Initialize("1234567", false, listener);
    driver.step();
    eng::adsService().Load("OneLeave", listener);
    driver.step();
    eng::adsService().Show("OneLeave", listener);
    driver.step();
  }
};

TEST(LocalAdsService, ResultsArriveInALaterFrameAndTheVideoEndsAfterItsLength) {
  AdsFixture f;
  eng::adsService().Initialize("1234567", false, f.listener);
  // The callback does not run inside the request itself, so a caller can finish its own work
  // first.
  EXPECT_TRUE(f.listener->calls.empty());
  f.driver.step();
  EXPECT_EQ(f.listener->calls, std::vector<std::string>{"init"});

  eng::adsService().Load("OneLeave", f.listener);
  EXPECT_EQ(f.listener->calls.size(), 1u);
  f.driver.step();
  eng::adsService().Show("OneLeave", f.listener);
  f.driver.step();
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"init", "loaded OneLeave", "start OneLeave"}));

  // Stops 0.1 s short of the full length, so the list still has its three lines. The next 0.2 s
  // carry the video about 0.1 s past its end.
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
  // A failure passes down the chain: with FailInit the load and the show are refused for lack of
  // initialisation, and with FailLoad the show finds nothing ready. FailShow breaks only the last
  // request.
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
    // Set after the fixture is made, since the mode belongs to that fixture's engine, and before
    // the first request.
    eng::setAdsMode(c.mode);
    f.initLoadShow();
    f.driver.stepSeconds(eng::LocalAdsService::kVideoSeconds + 0.1);
    EXPECT_EQ(f.listener->calls, c.expected) << eng::nameOf(c.mode);
  }
}

TEST(LocalAdsService, AVideoIsShownOnceAndEscapeSkipsIt) {
  AdsFixture f;
  f.initLoadShow();
  eng::adsService().Show("OneLeave", f.listener);  // still showing
  f.driver.step();
  // The second request is refused without disturbing the running video, which the next lines can
  // still skip.
  EXPECT_EQ(f.listener->calls.back(), "show-failed OneLeave AlreadyShowing");
  // Down and up fall into the same frame, so even the shortest press has to count.
  f.driver.keyDown(eng::Key::Escape);
  f.driver.keyUp(eng::Key::Escape);
  f.driver.step();
  EXPECT_EQ(f.listener->calls.back(), "complete OneLeave Skipped");

  eng::adsService().Show("OneLeave", f.listener);  // used up: needs a new load
  f.driver.step();
  EXPECT_EQ(f.listener->calls.back(), "show-failed OneLeave NotReady");
}

TEST(LocalAdsService, EveryInitialisationIsAnsweredAndAnEmptyIdIsRefused) {
  AdsFixture f;
  eng::adsService().Initialize("1234567", false, f.listener);
  f.driver.step();
  // Two requests in one frame are both answered in the next step, in the order they were made.
  // Being initialised already does not silence the first of them.
  eng::adsService().Initialize("1234567", true, f.listener);
  eng::adsService().Initialize("", false, f.listener);
  f.driver.step();
  EXPECT_EQ(f.listener->calls, (std::vector<std::string>{"init", "init", "init-failed InvalidArgument"}));
}

TEST(LocalAdsService, ResultsForADestroyedListenerAreDropped) {
  AdsFixture f;
  auto* other = f.driver.engine().createObject("other")->AddComponent<RecordingListener>();
  // Leaves a video running for the first listener; the request below is still unanswered when both
  // listeners are destroyed.
  f.initLoadShow();
  eng::adsService().Initialize("1234567", false, other);
  f.driver.engine().destroy(&f.listener->gameObject());
  f.driver.engine().destroy(&other->gameObject());
  // The pending start, the video's end and the initialisation all find no listener.
  f.driver.stepSeconds(eng::LocalAdsService::kVideoSeconds + 0.5);
  // A new listener gets its answer and nothing left over from the others, so the service is still
  // initialised and working after dropping their results.
  auto* fresh = f.driver.engine().createObject("fresh")->AddComponent<RecordingListener>();
  eng::adsService().Load("OneLeave", fresh);
  f.driver.step();
  EXPECT_EQ(fresh->calls, std::vector<std::string>{"loaded OneLeave"});
}

TEST(LocalAdsService, ModesAreReadByName) {
  // Each name has to lead back to its own mode, so two modes cannot share one.
  for (auto mode : {eng::AdsMode::Complete, eng::AdsMode::Skip, eng::AdsMode::FailInit, eng::AdsMode::FailLoad,
                    eng::AdsMode::FailShow, eng::AdsMode::Off})
    EXPECT_EQ(eng::parseAdsMode(eng::nameOf(mode)), mode);
  // A word that is merely close to a mode's name gives no mode, rather than the nearest match or a
  // default.
  EXPECT_EQ(eng::parseAdsMode("completed"), std::nullopt);
  EXPECT_EQ(eng::parseAdsMode(""), std::nullopt);
}

TEST(LocalAdsService, EachEngineHasItsOwnStandIn) {
  {
    // The block ends this engine before the next is made. If Off carried over, the second listener
    // would have no lines at all.
    AdsFixture f;
    eng::setAdsMode(eng::AdsMode::Off);
  }
  AdsFixture g;
  g.initLoadShow();
  EXPECT_EQ(g.listener->calls.front(), "init");
}

}  // namespace
