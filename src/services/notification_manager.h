#pragma once
// The reminders: every start of its scene withdraws the game's reminders and plans two new
// ones, three and six days ahead, in the player's language.
#include <string>

#include "platform/core/component.h"
#include "platform/services/notification_scheduler.h"

namespace brindle {

class NotificationManager : public eng::Component {
 public:
  std::string channelID = "170891";

  void Start() override { MangeNotification(); }

  void MangeNotification();
  void CreateNotificationChannel();
  eng::Notification CreateNotification(float fireTime);

  // The reminder's text for a "Language" number; English for any language without its own.
  static const char* reminderText(int language);
};

}  // namespace brindle
