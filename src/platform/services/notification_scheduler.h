#pragma once
// The operating system's scheduler of local notifications: channels, notifications shown
// at a time even when the game is not running, and cancelling them.
#include <chrono>
#include <string>

namespace eng {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // none 0, low 2, default 3, high 4
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // secret -1, private 0, public 1
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
};

class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;
  // Removes the game's notifications already on display.
  virtual void cancelAllDisplayed() = 0;
  // Removes the game's notifications not yet shown.
  virtual void cancelAllScheduled() = 0;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // The notification's identifier; -1 when it could not be planned.
  virtual int send(const Notification& notification, const std::string& channelId) = 0;
};

// The scheduler of the current engine: the local stand-in, which keeps its plan in
// "notifications.json" in the data folder.
NotificationScheduler& notificationScheduler();

}  // namespace eng
