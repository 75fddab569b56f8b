// The banner the local game service shows when it first records an achievement: over the
// game for about three seconds, never again for a repeat, never in the way of a click.
#include "platform/services/achievement_banner.h"

#include <gtest/gtest.h>

#include "../../progress/cloud_test_support.h"
#include "../ui/ui_test_support.h"
#include "platform/services/service_screen.h"
#include "platform/storage/system_language.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/succeeded.h"

namespace {

using cloud_test::service;
using level_test::GameRun;

// The search runs afresh on each call, so the result holds the banners alive at that moment. The
// pointers are plain ones, so take them again after stepping far enough for a banner to go.
std::vector<eng::AchievementBanner*> banners(eng::Engine& engine) {
  return engine.findObjectsOfType<eng::AchievementBanner>();
}

// The path starts at the banner's own transform and must name a child that carries a Text.
std::string textAt(eng::AchievementBanner* banner, const char* path) {
  return banner->transform().find(path)->getComponent<eng::Text>()->text;
}

TEST(AchievementBanner, TheFirstRecordShowsNameAndBadgeOverTheGameForAboutThreeSecondsAndRepeatsShowNothing) {
  GameRun run;
  run.load("Level_3");
  run.driver().step(2);
  cloud_test::win(run);  // level 3 unlocks the tutorial's achievement
  run.driver().step(2);
  // This is an ASSERT because the next line takes element 0.
  ASSERT_EQ(banners(run.engine()).size(), 1u);
  eng::AchievementBanner* banner = banners(run.engine())[0];
  EXPECT_EQ(textAt(banner, "Strip/Name"), "Tutorial completed");
  EXPECT_EQ(textAt(banner, "Strip/Caption"), "Achievement unlocked");
  EXPECT_EQ(banner->transform().find("Strip/Badge")->getComponent<eng::Image>()->sprite, "badge_tutorial");
  // The banner's own canvas is skipped, since its sorting order cannot be less than itself.
  for (eng::Canvas* canvas : run.engine().findObjectsOfType<eng::Canvas>())
    if (&canvas->gameObject() != &banner->gameObject()) {
      EXPECT_LT(canvas->sortingOrder, banner->gameObject().getComponent<eng::Canvas>()->sortingOrder)
          << canvas->gameObject().name;
    }
  // It slides down into place and stays there.
  run.driver().stepSeconds(0.5);
  EXPECT_FLOAT_EQ(banner->transform().find("Strip")->transform().localPosition().y,
                  -eng::AchievementBanner::kTopMargin);

  // The repeat goes straight to the service, without winning the level again, while the first
  // banner is still up.
  const std::string tutorial = service().achievementTutorialCompleted;
  service().UnlockAchievment(tutorial);
  run.driver().step(3);
  EXPECT_EQ(banners(run.engine()).size(), 1u) << "a repeated report showed a banner";

  // Counts the time already stepped since the banner was first seen: half a second, then the three
  // frames after the repeat. The frames between the win and that first look are left out, which
  // the tolerance of 0.1 below has to cover.
  double shown = 0.5 + 3 * eng::HeadlessDriver::kFrameTime;
  // The limit of 10 seconds ends the loop if the banner stays, so the test fails at the
  // EXPECT_NEAR instead of hanging.
  while (!banners(run.engine()).empty() && shown < 10) {
    run.driver().step();
    shown += eng::HeadlessDriver::kFrameTime;
  }
  EXPECT_NEAR(shown, eng::AchievementBanner::kShownSeconds, 0.1);
  // The earlier repeat met a banner still on screen. This one comes after it went, so a check for
  // a visible banner would not be enough to stop it.
  service().UnlockAchievment(tutorial);
  run.driver().step(3);
  EXPECT_TRUE(banners(run.engine()).empty()) << "a repeat after the banner went showed it again";
}

TEST(AchievementBanner, TwoAtOnceStackTakeNoClicksAndOutliveASceneLoad) {
  eng::HeadlessDriver driver{testing_support::quietConfig()};
  // The journal is shared state outside the engine, so clicks noted by an earlier test would spoil
  // the comparison below.
  ui_test::journal.clear();
  ASSERT_TRUE(testing_support::succeeded(
      driver.engine().loadSceneFile(std::string(BRINDLE_TEST_FIXTURES) + "/scenes/Ui_Clicks.json")));
  driver.step();
  // Both are shown directly, without the game service, so that they fall in the same frame.
  eng::showAchievementBanner(driver.engine(), "First", "badge");
  eng::showAchievementBanner(driver.engine(), "Second", "badge");
  driver.stepSeconds(0.5);
  auto shown = banners(driver.engine());
  ASSERT_EQ(shown.size(), 2u);
  // Two stacked banners hold places 0 and 1, in whichever order the search returns them. Two in
  // place 0 would add up to 0.
  EXPECT_EQ(shown[0]->place + shown[1]->place, 1);

  // A button lying under the top banner still gets the click.
  driver.engine().find("Back")->transform().setLocalPosition({0, 300, 0});
  driver.click({640, 660});
  driver.step();
  // Comparing the whole journal also catches a click delivered twice.
  EXPECT_EQ(ui_test::journal, std::vector<std::string>{"back"});

  ASSERT_TRUE(testing_support::succeeded(
      driver.engine().loadSceneFile(std::string(BRINDLE_TEST_FIXTURES) + "/scenes/Ui_Clicks.json")));
  driver.step();
  EXPECT_EQ(banners(driver.engine()).size(), 2u);
  // With the half second stepped before the load this makes 3.5 seconds and a few frames, more
  // than the time a banner is shown.
  driver.stepSeconds(3);
  EXPECT_TRUE(banners(driver.engine()).empty());
}

TEST(AchievementBanner, TheCaptionIsInTheDevicesLanguage) {
  struct Case {
    eng::SystemLanguage language;
    const char* caption;
  };
  // Japanese and Unknown stand for languages without a caption of their own, which fall back to
  // the English one.
  const Case cases[] = {{eng::SystemLanguage::English, "Achievement unlocked"},
                        {eng::SystemLanguage::German, "Erfolg freigeschaltet"},
                        {eng::SystemLanguage::Spanish, "Logro desbloqueado"},
                        {eng::SystemLanguage::French, "Succès débloqué"},
                        {eng::SystemLanguage::Italian, "Obiettivo sbloccato"},
                        {eng::SystemLanguage::Portuguese, "Conquista desbloqueada"},
                        {eng::SystemLanguage::Japanese, "Achievement unlocked"},
                        {eng::SystemLanguage::Unknown, "Achievement unlocked"}};
  for (Case c : cases) EXPECT_EQ(eng::achievementBannerCaption(static_cast<int>(c.language)), c.caption);
}

}  // namespace
