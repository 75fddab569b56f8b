/*
 * Keeps the notification plan in memory and mirrors all of it to a JSON file after each change.
 * The constructor reads the previous run's file back, so channels, notifications and the next
 * identifier carry over; from then on memory leads and the file follows. Registering, cancelling
 * and a successful send first edit the lists, then save, which hands the full text to the
 * background writer. Without a data folder there is no writer, and the plan lasts only as long as
 * the object. Whether a notification is on display is worked out from its fire time and the wall
 * clock when asked, not read from the file.
 */
#include "platform/services/local_notification_scheduler.h"

#include <algorithm>
#include <ctime>

#include "platform/core/engine.h"
#include "platform/core/field_codec.h"
#include "platform/services/cloud_slot_files.h"
#include "platform/services/wall_clock.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

using Clock = std::chrono::system_clock;

// The fraction of a second is dropped: 10.9 s becomes 10. A fire time read back after a restart
// can therefore lie up to a second before the one first planned.
std::int64_t unixSeconds(Clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// The offset at the end, as in +0200, keeps the text clear when the machine's time zone changes.
// With a four-digit year it takes 24 characters, which fit the buffer with the closing zero.
std::string localText(std::int64_t seconds) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

// The keys must match those in channelFrom; a key renamed on one side only would load as its
// default at the next start.
Json channelJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", c.importance},
          {"canBypassDoNotDisturb", c.canBypassDoNotDisturb},
          {"canShowBadge", c.canShowBadge},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"vibrationPattern", Json::array()},
          {"lockScreenVisibility", c.lockScreenVisibility}};
}

// A missing key takes the same default as the field in NotificationChannel, so a plan without it
// still loads.
NotificationChannel channelFrom(const Json& j) {
  NotificationChannel c;
  c.id = j.value("id", std::string());
  c.name = j.value("name", std::string());
  c.description = j.value("description", std::string());
  c.importance = j.value("importance", 3);
  c.canBypassDoNotDisturb = j.value("canBypassDoNotDisturb", false);
  c.canShowBadge = j.value("canShowBadge", false);
  c.enableLights = j.value("enableLights", false);
  c.enableVibration = j.value("enableVibration", false);
  c.lockScreenVisibility = j.value("lockScreenVisibility", 0);
  return c;
}

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(Engine& engine) : engine_(engine) {
  // The writer has to exist before load runs, since load takes the file's path from it and returns
  // at once without it.
  if (std::filesystem::path file = planFile(); !file.empty()) writer_ = std::make_unique<BackgroundFileWriter>(file);
  load();
}

LocalNotificationScheduler::~LocalNotificationScheduler() { waitUntilKept(); }

void LocalNotificationScheduler::waitUntilKept() {
  if (!writer_) return;
  writer_->waitUntilWritten();
  if (std::string error = writer_->takeError(); !error.empty()) log("notifications: cannot keep the plan: " + error);
}

std::filesystem::path LocalNotificationScheduler::planFile() const {
  const auto& data = engine_.config().dataDir;
  return data.empty() ? std::filesystem::path() : data / kPlanFile;
}

// The bound is inclusive: a notification due exactly now is already on display, so the two cancel
// methods split the plan with no overlap at a given moment.
bool LocalNotificationScheduler::isOnDisplay(const Planned& planned) const {
  return planned.notification.fireTime <= wallClock().now();
}

void LocalNotificationScheduler::load() {
  if (!writer_) return;
  const std::filesystem::path& file = writer_->file();
  auto text = readWholeFile(file);
  if (!text) return;
  // With exceptions off, broken syntax gives a discarded value, which is not an object. Bad JSON
  // and valid JSON of another shape, such as a bare array, thus share the branch below.
  Json json = Json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    std::filesystem::path aside = setAside(file);
    log("notifications: damaged plan " + file.string() + " set aside" + (aside.empty() ? "" : " as " + aside.string()));
    return;
  }
  if (auto it = json.find("channels"); it != json.end() && it->is_array())
    for (const Json& c : *it)
      if (c.is_object()) channels_.push_back(channelFrom(c));
  if (auto it = json.find("notifications"); it != json.end() && it->is_array()) {
    for (const Json& n : *it) {
      // An entry without a whole number of seconds is skipped and the rest still load. The local
      // and UTC texts and the display flag are for readers of the file and are not read back.
      if (!n.is_object() || !n.contains("fireTimeUnixSeconds") || !n["fireTimeUnixSeconds"].is_number_integer())
        continue;
      Planned p;
      p.id = n.value("id", 0);
      p.channelId = n.value("channel", std::string());
      p.notification.title = n.value("title", std::string());
      p.notification.text = n.value("text", std::string());
      p.notification.smallIcon = n.value("smallIcon", std::string());
      p.notification.largeIcon = n.value("largeIcon", std::string());
      p.notification.fireTime = Clock::time_point(std::chrono::seconds(n["fireTimeUnixSeconds"].get<std::int64_t>()));
      // Keeps new identifiers above those loaded: with 1 and 4 in the plan, the next one sent gets
      // 5.
      nextId_ = std::max(nextId_, p.id + 1);
      planned_.push_back(std::move(p));
    }
  }
  // The writer learns what the file holds, so a first save that gives the same text need not
  // write.
  writer_->knownOnDisk(*text);
}

void LocalNotificationScheduler::save() const {
  if (!writer_) return;
  Json channels = Json::array();
  for (const NotificationChannel& c : channels_) channels.push_back(channelJson(c));
  Json notifications = Json::array();
  for (const Planned& p : planned_) {
    const std::int64_t at = unixSeconds(p.notification.fireTime);
    notifications.push_back({{"id", p.id},
                             {"channel", p.channelId},
                             {"title", p.notification.title},
                             {"text", p.notification.text},
                             {"smallIcon", p.notification.smallIcon},
                             {"largeIcon", p.notification.largeIcon},
                             {"fireTimeLocal", localText(at)},
                             {"fireTimeUtc", utcText(at)},
                             {"fireTimeUnixSeconds", at},
                             {"onDisplay", isOnDisplay(p)}});
  }
  Json json = {{"channels", channels}, {"notifications", notifications}};
  // A failure of an earlier write is told now: the writer's thread does not log.
  if (std::string error = writer_->takeError(); !error.empty()) log("notifications: cannot keep the plan: " + error);
  // The whole plan goes out as one text, not as a change to the last one, so a later text can
  // stand in for an earlier one.
  writer_->keep(json.dump(2) + "\n");
}

void LocalNotificationScheduler::cancelAllDisplayed() {
  std::erase_if(planned_, [this](const Planned& p) { return isOnDisplay(p); });
  save();
}

void LocalNotificationScheduler::cancelAllScheduled() {
  std::erase_if(planned_, [this](const Planned& p) { return !isOnDisplay(p); });
  save();
}

void LocalNotificationScheduler::registerChannel(const NotificationChannel& channel) {
  // A known id is overwritten in place, which keeps the order of the channels and leaves one entry
  // for each id registered here.
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end()) *same = channel;
  else channels_.push_back(channel);
  save();
}

int LocalNotificationScheduler::send(const Notification& notification, const std::string& channelId) {
  bool known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
  if (!known) {
    log("notifications: no channel " + channelId);
    return -1;
  }
  // The entry takes the current number and the counter moves on only at the return, so the caller
  // gets the same identifier that was saved. A refused send uses up no number.
  planned_.push_back({nextId_, channelId, notification});
  save();
  return nextId_++;
}

NotificationScheduler& notificationScheduler() { return Engine::current().extension<LocalNotificationScheduler>(); }

}  // namespace eng
