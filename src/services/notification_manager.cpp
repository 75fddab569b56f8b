/*
 * Replaces the game's reminders with two freshly planned ones. MangeNotification clears what is
 * displayed or scheduled, registers the channel that the sends name, then builds and sends each
 * reminder. The text is fixed when a reminder is built, so a changed language reaches the
 * reminders only with the next run.
 */
#include "services/notification_manager.h"

#include <array>
#include <chrono>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/services/wall_clock.h"
#include "platform/storage/preferences.h"
#include "shared/language_numbers.h"
#include "shared/preference_keys.h"

namespace brindle {

void NotificationManager::MangeNotification() {
  eng::NotificationScheduler& scheduler = eng::notificationScheduler();
  // Both kinds are cleared before sending, so repeated starts leave two planned reminders instead
  // of adding two each time.
  scheduler.cancelAllDisplayed();
  scheduler.cancelAllScheduled();
  CreateNotificationChannel();
  // Times are minutes from now: 4320 is 3 x 24 x 60, and the second reminder waits twice as long.
  scheduler.send(CreateNotification(4320), channelID);
  scheduler.send(CreateNotification(8640), channelID);
}

void NotificationManager::CreateNotificationChannel() {
  eng::NotificationChannel channel;
  channel.id = channelID;
  channel.name = "Brindle_Channel";
  channel.description = "Reminder notifications";
  channel.importance = 3;
  channel.canBypassDoNotDisturb = false;
  channel.canShowBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  channel.lockScreenVisibility = 0;
  eng::notificationScheduler().registerChannel(channel);
}

eng::Notification NotificationManager::CreateNotification(float fireTime) {
  eng::Notification notification;
  notification.title = "Brindle";
  notification.text = reminderText(pref::read(eng::Engine::current().prefs(), pref::reminders::Language));
  notification.smallIcon = "notification_icon_small";
  notification.largeIcon = "notification_icon_large";
  // Holds seconds despite its name: 4320 minutes become 259200, rounded to the nearest whole
  // second.
  const auto minutes = std::chrono::seconds(std::lround(static_cast<double>(fireTime) * 60.0));
  notification.fireTime = eng::wallClock().now() + minutes;
  return notification;
}

const char* NotificationManager::reminderText(int language) {
  // Portuguese has no row of its own here: it gets the English text.
  static constexpr std::array<std::pair<int, const char*>, 4> kRows{{
      {language::French, "Brindle: La forêt a besoin de toi!"},
      {language::German, "Brindle: Der Wald braucht dich!"},
      {language::Italian, "Brindle: La foresta ha bisogno di voi!"},
      {language::Spanish, "Brindle: El bosque te necesita!"},
  }};
  static constexpr const char* kEnglish = "Brindle: The forest needs you!";
  // Numbers without a row, such as 10 or 28, give the English text; 15 gives the German one.
  return language::rowFor(kRows, kEnglish, language);
}

ENG_KIND(NotificationManager) {
  k.field("channelID", &NotificationManager::channelID);
  k.op("MangeNotification", &NotificationManager::MangeNotification);
}

}  // namespace brindle
