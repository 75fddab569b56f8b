// The local scheduler's plan file: written by a thread of its own, yet every notification
// planned is in it when the game starts again, and a change that changes nothing writes
// nothing.
#include "platform/services/local_notification_scheduler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

int linesStartingWith(Start& start, const std::string& beginning) {
  int count = 0;
  for (const std::string& line : start.driver.engine().log().lines()) count += line.rfind(beginning, 0) == 0;
  return count;
}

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

// A plan the game cannot use is kept aside for a bug report, and the game starts as on a
// first start and plans afresh: it never ends the start, nor every later one.
TEST(NotificationPlan, AMalformedPlanIsSetAsideAndTheNextPlanIsWrittenAfresh) {
  const char* rows[] = {
      R"({"notifications":[{"id":"7","fireTimeUnixSeconds":1}]})",
      R"({"notifications":[{"id":7,"fireTimeUnixSeconds":1798196400,"title":5}]})",
      R"({"notifications":[{"id":7,"fireTimeUnixSeconds":1.5}]})",
      R"({"notifications":[{"id":7}]})",
      R"({"notifications":[7]})",
      R"({"notifications":{"id":7}})",
      R"({"channels":[{"id":170891}]})",
      R"({"channels":[{"id":"170891","importance":"high"}]})",
      R"({"channels":[{"id":"170891","importance":9}]})",
      R"({"channels":[{"id":"170891","enableLights":1}]})",
      R"([{"id":7}])",
      "not a plan",
  };
  for (const char* text : rows) {
    SCOPED_TRACE(text);
    TempDir data;
    const std::filesystem::path file = data / eng::LocalNotificationScheduler::kPlanFile;
    writeText(file, text);
    {
      Start start(data.path());
      EXPECT_TRUE(start.scheduler().planned().empty());
      EXPECT_TRUE(start.scheduler().channels().empty());
      EXPECT_EQ(linesStartingWith(start, "notifications: damaged plan " + file.string()), 1);
      EXPECT_EQ(fileText(data / "notifications.json.damaged"), text);
      start.scheduler().registerChannel(channel("7"));
      start.scheduler().send(reminder("soon", 72h), "7");
    }
    Start again(data.path());
    EXPECT_EQ(again.scheduler().planned().size(), 1u);
    EXPECT_EQ(linesStartingWith(again, "notifications: damaged plan"), 0);
  }
}

// Ids and fire times come from a file anyone can edit: one out of range costs only its entry,
// and no value of the file makes an id or a time point overflow.
TEST(NotificationPlan, AnEntryWithAnIdOrFireTimeOutOfRangeIsDroppedAndTheRestKept) {
  TempDir data;
  const std::filesystem::path file = data / eng::LocalNotificationScheduler::kPlanFile;
  const std::int64_t now = 1798192800;
  const std::int64_t century = std::int64_t{100} * 31556952;
  auto entry = [](const std::string& id, const std::string& at) {
    return R"({"id":)" + id + R"(,"channel":"7","text":"t)" + id + R"(","fireTimeUnixSeconds":)" + at + "}";
  };
  const std::string inAnHour = std::to_string(now + 3600);
  const std::string dropped[] = {
      entry("0", inAnHour),
      entry("-1", inAnHour),
      entry("2147483647", inAnHour),
      entry("18446744073709551615", inAnHour),
      entry("3", "9223372036854775807"),
      entry("4", "-9223372036854775808"),
      entry("5", std::to_string(now + century + 1)),
      entry("6", std::to_string(now - century - 1)),
  };
  std::string plan = R"({"channels":[{"id":"7"}],"notifications":[)" + entry("8", inAnHour) + ",";
  for (const std::string& e : dropped) plan += e + ",";
  plan += entry("2147483646", std::to_string(now + century)) + "," + entry("9", std::to_string(now - century)) + "]}";
  writeText(file, plan);

  Start start(data.path());
  eng::LocalNotificationScheduler& scheduler = start.scheduler();
  ASSERT_EQ(scheduler.planned().size(), 3u);
  EXPECT_EQ(scheduler.planned()[0].id, 8);
  EXPECT_EQ(scheduler.planned()[0].notification.text, "t8");
  EXPECT_EQ(scheduler.planned()[1].id, 2147483646);
  EXPECT_EQ(scheduler.planned()[1].notification.fireTime, kChristmas + std::chrono::seconds(century));
  EXPECT_EQ(scheduler.planned()[2].id, 9);
  EXPECT_EQ(linesStartingWith(start, "notifications: notification "), 8);
  EXPECT_FALSE(std::filesystem::exists(data / "notifications.json.damaged"));
  // The largest id is taken: the next ones are the smallest free, never past it.
  EXPECT_EQ(scheduler.send(reminder("a", 72h), "7"), 1);
  EXPECT_EQ(scheduler.send(reminder("b", 72h), "7"), 2);
  scheduler.cancelAllScheduled();
  EXPECT_EQ(scheduler.send(reminder("c", 72h), "7"), 1);
}

// The plan is read only when it is a regular file of a sane size: a pipe would hang the start,
// a link to an endless device would exhaust memory.
TEST(NotificationPlan, APlanThatIsNotARegularFileOrTooLongIsNotReadButSetAside) {
  for (const char* kind : {"pipe", "endless device", "too long"}) {
    SCOPED_TRACE(kind);
    TempDir data;
    const std::filesystem::path file = data / eng::LocalNotificationScheduler::kPlanFile;
    const std::string k = kind;
    if (k == "pipe")
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    else if (k == "endless device")
      std::filesystem::create_symlink("/dev/zero", file);
    else
      writeText(file, R"({"channels":[{"id":"7"}]})" + std::string(eng::LocalNotificationScheduler::kLargestPlan, ' '));
    Start start(data.path());
    EXPECT_TRUE(start.scheduler().channels().empty());
    EXPECT_EQ(linesStartingWith(start, "notifications: damaged plan " + file.string() + " (cannot be read: "), 1);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data / "notifications.json.damaged")));
  }
}

}  // namespace
