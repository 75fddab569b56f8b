// The reminders planned at each start of their scene, in the local scheduler's plan file.
#include "services/notification_manager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../level/level_test_support.h"
#include "platform/core/field_codec.h"
#include "platform/services/local_notification_scheduler.h"
#include "platform/services/wall_clock.h"
#include "platform/storage/preferences.h"

namespace {

using namespace std::chrono_literals;
using level_test::GameRun;

// 2026-12-25 10:00:00 UTC
const eng::WallClock::TimePoint kChristmas{std::chrono::seconds(1798192800)};

// The plan file once the scheduler's writes are done (they run on a thread of its own).
eng::Json planOf(GameRun& run) {
  // Waits for the engine's own scheduler only. A test that makes a second scheduler has to wait
  // for that one itself before reading the file.
  run.engine().extension<eng::LocalNotificationScheduler>().waitUntilKept();
  return eng::Json::parse(level_test::readFile(run.dataDir() / "notifications.json"));
}

// Each call adds another manager and runs one frame so that it starts. Calling it twice in a run
// therefore acts as a second visit to the scene.
void startReminders(GameRun& run) {
  run.engine().createObject("Reminders")->addComponent<brindle::NotificationManager>();
  run.driver().step();
}

// With the clock fixed at 25 December 10:00 UTC the reminders fall on the 28th and the 31st at the
// same hour. A fresh store and numbers without a translation, such as 28 and 42, get the English
// text.
TEST(Reminders, TwoAreMadeThreeAndSixDaysAheadOnTheChannelInThePlayersLanguage) {
  struct Case {
    std::optional<int> language;  // none: a fresh store
    const char* text;
  } cases[] = {
      {std::nullopt, "Brindle: The forest needs you!"}, {10, "Brindle: The forest needs you!"},
      {28, "Brindle: The forest needs you!"},           {14, "Brindle: La forêt a besoin de toi!"},
      {15, "Brindle: Der Wald braucht dich!"},          {21, "Brindle: La foresta ha bisogno di voi!"},
      {34, "Brindle: El bosque te necesita!"},          {42, "Brindle: The forest needs you!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language ? std::to_string(*c.language) : "fresh");
    GameRun run;
    eng::wallClock().fix(kChristmas);
    // Stored before the manager starts, since the text is chosen when the reminders are planned.
    // The fresh case leaves the key unset to reach the reader's own default.
    if (c.language) run.engine().prefs().setInt("Language", *c.language);
    startReminders(run);
    eng::Json plan = planOf(run);
    ASSERT_EQ(plan["channels"].size(), 1u);
    eng::Json channel = plan["channels"][0];
    EXPECT_EQ(channel["id"], "170891");
    EXPECT_EQ(channel["name"], "Brindle_Channel");
    EXPECT_EQ(channel["description"], "Reminder notifications");
    EXPECT_EQ(channel["importance"], 3);
    EXPECT_EQ(channel["lockScreenVisibility"], 0);
    for (const char* off : {"canShowBadge", "enableLights", "enableVibration", "canBypassDoNotDisturb"})
      EXPECT_EQ(channel[off], false) << off;
    EXPECT_TRUE(channel["vibrationPattern"].empty());
    ASSERT_EQ(plan["notifications"].size(), 2u);
    const char* utc[] = {"2026-12-28T10:00:00Z", "2026-12-31T10:00:00Z"};
    for (std::size_t i = 0; i < 2; ++i) {
      eng::Json n = plan["notifications"][i];
      EXPECT_EQ(n["channel"], "170891");
      EXPECT_EQ(n["title"], "Brindle");
      EXPECT_EQ(n["text"], c.text);
      EXPECT_EQ(n["smallIcon"], "notification_icon_small");
      EXPECT_EQ(n["largeIcon"], "notification_icon_large");
      EXPECT_EQ(n["fireTimeUtc"], utc[i]);
      // The local time depends on the time zone of the machine running the test, so it is only
      // checked for being there; the UTC time is compared exactly.
      EXPECT_FALSE(n["fireTimeLocal"].get<std::string>().empty());
      EXPECT_EQ(n["onDisplay"], false);
    }
  }
}

// The second start comes 40 minutes later, so both times read 10:40 and the 10:00 pair is gone.
// The channel is registered again without becoming a second entry.
TEST(Reminders, EveryStartReplacesThePlanSoTwoStartsWithinAnHourLeaveTwoFromTheSecond) {
  GameRun run;
  eng::wallClock().fix(kChristmas);
  startReminders(run);
  eng::wallClock().advance(40min);
  startReminders(run);
  eng::Json plan = planOf(run);
  ASSERT_EQ(plan["notifications"].size(), 2u);
  EXPECT_EQ(plan["notifications"][0]["fireTimeUtc"], "2026-12-28T10:40:00Z");
  EXPECT_EQ(plan["notifications"][1]["fireTimeUtc"], "2026-12-31T10:40:00Z");
  EXPECT_EQ(plan["channels"].size(), 1u);
}

TEST(Reminders, AReminderThatFiredShowsUntilTheNextStartRemovesIt) {
  GameRun run;
  eng::wallClock().fix(kChristmas);
  startReminders(run);
  // 100 hours are four days and four hours, which makes it 29 December 14:00: past the first
  // reminder on the 28th, before the second on the 31st. The fired one stays in the list, so the
  // count is still two. Planning again from this moment gives 1 and 4 January at 14:00.
  eng::wallClock().advance(100h);  // the first has fired and shows
  auto& scheduler = run.engine().extension<eng::LocalNotificationScheduler>();
  ASSERT_EQ(scheduler.planned().size(), 2u);
  EXPECT_TRUE(scheduler.isOnDisplay(scheduler.planned()[0]));
  startReminders(run);
  eng::Json plan = planOf(run);
  ASSERT_EQ(plan["notifications"].size(), 2u);
  EXPECT_EQ(plan["notifications"][0]["fireTimeUtc"], "2027-01-01T14:00:00Z");
  EXPECT_EQ(plan["notifications"][1]["fireTimeUtc"], "2027-01-04T14:00:00Z");
}

TEST(Reminders, APlanWrittenByAnEarlierRunIsReadBackAndItsFiredRemindersCountAsShown) {
  GameRun run;
  eng::wallClock().fix(kChristmas);
  startReminders(run);
  // Reading the plan here also waits for the writer, so the file is complete before the second
  // scheduler loads it.
  ASSERT_EQ(planOf(run)["notifications"].size(), 2u);
  eng::wallClock().advance(100h);  // past the first, before the second
  // Made on the same engine but filled from the file alone, as after a restart. Whether a reminder
  // is on display follows from its time and the clock: the first is past, the second is not.
  eng::LocalNotificationScheduler reread(run.engine());
  ASSERT_EQ(reread.planned().size(), 2u);
  EXPECT_TRUE(reread.isOnDisplay(reread.planned()[0]));
  EXPECT_FALSE(reread.isOnDisplay(reread.planned()[1]));
  // Removes just the reminder that has fired; the one still ahead must survive.
  reread.cancelAllDisplayed();
  ASSERT_EQ(reread.planned().size(), 1u);
  // This scheduler writes for itself, and planOf() waits only for the engine's, so without this
  // line the old file could be read.
  reread.waitUntilKept();
  EXPECT_EQ(planOf(run)["notifications"][0]["fireTimeUtc"], "2026-12-31T10:00:00Z");
}

}  // namespace
