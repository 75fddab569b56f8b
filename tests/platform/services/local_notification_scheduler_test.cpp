// The local scheduler's plan file: written by a thread of its own, yet every notification
// planned is in it when the game starts again, and a change that changes nothing writes
// nothing.
#include "platform/services/local_notification_scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/headless_driver.h"
#include "platform/services/wall_clock.h"
#include "support/quiet_config.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using testing_support::TempDir;

// 2026-12-25 10:00:00 UTC
const eng::WallClock::TimePoint kChristmas{std::chrono::seconds(1798192800)};

// One start of the game on a data folder.
struct Start {
  explicit Start(const std::filesystem::path& data) : driver(configFor(data)) { eng::wallClock().fix(kChristmas); }
  static eng::EngineConfig configFor(const std::filesystem::path& data) {
    eng::EngineConfig c = testing_support::quietConfig();
    c.dataDir = data;
    return c;
  }
  eng::LocalNotificationScheduler& scheduler() { return driver.engine().extension<eng::LocalNotificationScheduler>(); }
  eng::HeadlessDriver driver;
};

eng::NotificationChannel channel(const std::string& id) {
  eng::NotificationChannel c;
  c.id = id;
  c.name = "Channel " + id;
  return c;
}

eng::Notification reminder(const std::string& text, std::chrono::hours ahead) {
  eng::Notification n;
  n.title = "Brindle";
  n.text = text;
  n.fireTime = kChristmas + ahead;
  return n;
}

TEST(NotificationPlan, WhatWasPlannedIsThereAfterARestartHoweverManyChangesCameInARow) {
  // Each row: how many are planned, one after another, in the last frame before the game ends.
  for (int count : {1, 2, 40}) {
    SCOPED_TRACE(count);
    TempDir data;
    {
      Start first(data.path());
      first.scheduler().registerChannel(channel("7"));
      first.scheduler().send(reminder("early", 1h), "7");
      first.driver.step();
      first.scheduler().cancelAllScheduled();
      for (int i = 0; i < count; ++i) first.scheduler().send(reminder("late " + std::to_string(i), 72h + 1h * i), "7");
      // The game ends at once, with no wait of its own for the disk.
    }
    Start second(data.path());
    const auto& planned = second.scheduler().planned();
    ASSERT_EQ(planned.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const auto& plan = planned[static_cast<std::size_t>(i)];
      EXPECT_EQ(plan.notification.text, "late " + std::to_string(i));
      EXPECT_EQ(plan.notification.fireTime, kChristmas + 72h + 1h * i);
      EXPECT_EQ(plan.channelId, "7");
    }
    ASSERT_EQ(second.scheduler().channels().size(), 1u);
    EXPECT_EQ(second.scheduler().channels()[0].name, "Channel 7");
  }
}

TEST(NotificationPlan, AChangeThatLeavesThePlanAsItWasWritesNothing) {
  TempDir data;
  const std::filesystem::path file = data / eng::LocalNotificationScheduler::kPlanFile;
  {
    Start first(data.path());
    first.scheduler().registerChannel(channel("7"));
    first.scheduler().send(reminder("soon", 72h), "7");
  }
  Start second(data.path());
  eng::LocalNotificationScheduler& scheduler = second.scheduler();
  // The file is taken away: a write would bring it back.
  ASSERT_TRUE(std::filesystem::remove(file));
  scheduler.registerChannel(channel("7"));  // the same channel again
  scheduler.cancelAllDisplayed();           // none has fired
  scheduler.waitUntilKept();
  EXPECT_FALSE(std::filesystem::exists(file));
  // A real change writes the whole plan.
  scheduler.registerChannel(channel("8"));
  scheduler.waitUntilKept();
  Start third(data.path());
  EXPECT_EQ(third.scheduler().channels().size(), 2u);
  EXPECT_EQ(third.scheduler().planned().size(), 1u);
}

TEST(NotificationPlan, AWriteThatFailsIsLoggedOnceAndTheNextChangeIsWrittenWhenItCan) {
  TempDir data;
  Start start(data.path());
  eng::LocalNotificationScheduler& scheduler = start.scheduler();
  // A folder in the plan file's place: no file can be renamed over it.
  const std::filesystem::path file = data / eng::LocalNotificationScheduler::kPlanFile;
  std::filesystem::create_directories(file / "inside");
  scheduler.registerChannel(channel("7"));
  scheduler.waitUntilKept();
  scheduler.waitUntilKept();
  int lines = 0;
  for (const std::string& line : start.driver.engine().log().lines())
    lines += line.rfind("notifications: cannot keep the plan: ", 0) == 0;
  EXPECT_EQ(lines, 1);
  std::filesystem::remove_all(file);
  scheduler.send(reminder("soon", 72h), "7");
  scheduler.waitUntilKept();
  Start again(data.path());
  EXPECT_EQ(again.scheduler().planned().size(), 1u);
}

}  // namespace
