// The services the start screen brings: the reminders planned at each visit, the store
// page and the saved-game list from its options page.
#include <gtest/gtest.h>

#include "../level/level_test_support.h"
#include "platform/services/address_opener.h"
#include "platform/services/local_notification_scheduler.h"
#include "platform/services/service_screen.h"
#include "platform/ui/button.h"
#include "services/rate_me.h"

namespace {

using level_test::GameRun;

// Gives null both when the path finds no object and when the object has no button, so callers
// assert on the result before they click.
eng::Button* buttonAt(GameRun& run, const char* path) {
  eng::GameObject* object = run.engine().find(path);
  return object ? object->getComponent<eng::Button>() : nullptr;
}

TEST(StartScreenServices, EachVisitPlansTheRemindersAndTheOptionsOpenTheStoreAndTheSavedGames) {
  GameRun run;
  run.load("StartScreen");
  run.driver().step(3);
  auto& scheduler = run.engine().extension<eng::LocalNotificationScheduler>();
  EXPECT_EQ(scheduler.planned().size(), 2u);
  // A second visit must replace the first plan: still two reminders, not four.
  run.load("StartScreen");
  EXPECT_EQ(scheduler.planned().size(), 2u);

  std::vector<std::string> opened;
  // Put in place before the click, so the address is recorded and no handler is started.
  eng::addressOpener().replace([&](const std::string& address) {
    opened.push_back(address);
    return eng::Result<void>();
  });
  eng::Button* rate = buttonAt(run, "StartScreen/Options/Panel/RateButton");
  ASSERT_NE(rate, nullptr);
  rate->click();
  // Compared with the constant, which checks that the button is wired to the store page; the
  // review tests pin the address itself.
  EXPECT_EQ(opened, std::vector<std::string>{brindle::RateMe::kStorePage});

  eng::Button* saves = buttonAt(run, "StartScreen/Options/Panel/SavedGamesButton");
  ASSERT_NE(saves, nullptr);
  saves->click();
  // The saved-game list opens as a ServiceScreen, so finding one after the click is enough to show
  // that the button works.
  EXPECT_NE(run.engine().findObjectOfType<eng::ServiceScreen>(), nullptr);
}

}  // namespace
