#pragma once
// The local stand-in for the notification scheduler. This machine shows no reminders, so
// the plan is what there is: "notifications.json" in the data folder holds every channel
// and every notification with its fire time in local time and in UTC, rewritten crash-
// safely on every change. A notification whose time has passed counts as on display (as
// a phone would show it) until the next cancel of the displayed ones. The plan is written by
// a thread of its own (see BackgroundFileWriter), so planning never waits for the disk; a
// change that leaves the plan as it was writes nothing.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services/notification_scheduler.h"
#include "platform/storage/background_file_writer.h"

namespace eng {

class Engine;

class LocalNotificationScheduler : public NotificationScheduler {
 public:
  static constexpr const char* kPlanFile = "notifications.json";
  // A plan of two reminders is about a kilobyte; a larger file is not ours and is not read.
  static constexpr std::uintmax_t kLargestPlan = 1 << 20;
  // Ids run from 1 to this, so the next id after any planned one is still an int.
  static constexpr int kLargestId = 2147483646;
  // A planned fire time further from now than 100 years is not ours: dropped at the start.
  static constexpr std::int64_t kFarthestFireSeconds = std::int64_t{100} * 31556952;

  struct Planned {
    int id = 0;
    std::string channelId;
    Notification notification;
  };

  explicit LocalNotificationScheduler(Engine& engine);
  // Waits for the plan's last change to be written.
  ~LocalNotificationScheduler() override;

  void cancelAllDisplayed() override;
  void cancelAllScheduled() override;
  void registerChannel(const NotificationChannel& channel) override;
  int send(const Notification& notification, const std::string& channelId) override;

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  const std::vector<Planned>& planned() const { return planned_; }
  bool isOnDisplay(const Planned& planned) const;
  std::filesystem::path planFile() const;
  // Waits until the plan as it is now is in its file (or failed to get there, with a line).
  void waitUntilKept();

 private:
  // Reads the plan; a malformed one is set aside and logged, an entry out of range dropped.
  void load();
  // What makes the plan damaged, or empty; its channels and its entries in range.
  std::string readPlan(const nlohmann::json& json, std::vector<NotificationChannel>& channels,
                       std::vector<Planned>& planned) const;
  void save() const;
  int takeId();

  Engine& engine_;
  std::vector<NotificationChannel> channels_;
  std::vector<Planned> planned_;
  int nextId_ = 1;
  std::unique_ptr<BackgroundFileWriter> writer_;  // none without a data folder
};

}  // namespace eng
