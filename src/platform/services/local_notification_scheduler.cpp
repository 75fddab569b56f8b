/*
 * Keeps the notification plan in memory as two vectors and mirrors it to one JSON file.
 * Construction makes the background writer first and then loads the earlier plan, because loading
 * asks the writer for the path; without a data folder there is no writer and the plan lives in
 * memory alone. Each change edits the vectors and then hands the whole serialised plan to the
 * writer, whose failures are logged at the next save or wait. Whether a notification is on display
 * is worked out from its fire time and the wall clock, not read back from the file.
 */
#include "platform/services/local_notification_scheduler.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/field_codec.h"
#include "platform/services/cloud_slot_files.h"
#include "platform/services/wall_clock.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

using Clock = std::chrono::system_clock;

// Fractions of a second are cut off: a time 10.7 s after the epoch is kept as 10, so after a
// reload the entry counts as on display slightly earlier than it did before.
std::int64_t unixSeconds(Clock::time_point at) {
  return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// The offset from %z tells apart the two passes of the hour that repeats when clocks go back.
// localtime_r fills the caller's own struct, so no static buffer is shared with other threads.
std::string localText(std::int64_t seconds) {
  std::time_t time = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&time, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

// Except for "vibrationPattern", which is written as an empty list and not read back, each key
// here has its match in channelFrom. A new field needs a line in both, or it is lost at the next
// start.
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

// The plan is read field by field: a field of the wrong type makes the whole plan damaged
// (set aside, never thrown at the start), an absent optional field takes its default.
class PlanReader {
 public:
  explicit PlanReader(std::string where) : where_(std::move(where)) {}
  const std::string& problem() const { return problem_; }

  std::string text(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    fail(key, "is not a text");
    return {};
  }
  bool flag(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    fail(key, "is not true or false");
    return false;
  }
  // A whole number from lowest to highest, `fallback` when absent; outside, the plan is damaged.
  int small(const Json& j, const char* key, int lowest, int highest, int fallback) {
    // Absence is settled before required() is called, which would report it as a problem. The
    // check of problem_ below also catches failures of earlier fields; the value no longer matters
    // then, since the plan is already damaged.
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const std::int64_t value = required(j, key);
    if (!problem_.empty()) return fallback;
    if (value >= lowest && value <= highest) return static_cast<int>(value);
    fail(key, "is out of range");
    return fallback;
  }
  // A whole number that must be there; one beyond 64 bits comes as the nearest 64-bit value.
  std::int64_t required(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) {
      fail(key, "is missing");
      return 0;
    }
    if (!it->is_number_integer()) {
      fail(key, "is not a whole number");
      return 0;
    }
    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    // Without this check the conversion to a signed number would wrap: 9223372036854775808 would
    // turn negative. It comes back as 9223372036854775807 instead and fails the caller's range
    // check.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(kMost)) return kMost;
    return it->get<std::int64_t>();
  }

 private:
  void fail(const char* key, const char* what) {
    // Reading goes on after a failure, so only the first problem is kept; an empty problem_ is
    // what marks the entry as good.
    if (problem_.empty()) problem_ = where_ + " \"" + key + "\" " + what;
  }
  std::string where_;
  std::string problem_;
};

// Empty, or what makes the channel entry damaged.
std::string channelFrom(const Json& j, const std::string& where, NotificationChannel& c) {
  PlanReader read(where);
  c.id = read.text(j, "id");
  c.name = read.text(j, "name");
  c.description = read.text(j, "description");
  c.importance = read.small(j, "importance", 0, 4, 3);
  c.canBypassDoNotDisturb = read.flag(j, "canBypassDoNotDisturb");
  c.canShowBadge = read.flag(j, "canShowBadge");
  c.enableLights = read.flag(j, "enableLights");
  c.enableVibration = read.flag(j, "enableVibration");
  c.lockScreenVisibility = read.small(j, "lockScreenVisibility", -1, 1, 0);
  return read.problem();
}

// Empty, or what makes the notification entry damaged. The id and the fire time are read
// in full here; whether they are in range is decided by the caller, which drops the entry.
std::string plannedFrom(const Json& j, const std::string& where, std::int64_t& id, std::int64_t& fireTime,
                        LocalNotificationScheduler::Planned& p) {
  PlanReader read(where);
  // A missing or non-integer id or fire time damages the whole plan, while an id of 0 passes here
  // and costs only its own entry in readPlan.
  id = read.required(j, "id");
  fireTime = read.required(j, "fireTimeUnixSeconds");
  p.channelId = read.text(j, "channel");
  p.notification.title = read.text(j, "title");
  p.notification.text = read.text(j, "text");
  p.notification.smallIcon = read.text(j, "smallIcon");
  p.notification.largeIcon = read.text(j, "largeIcon");
  return read.problem();
}

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(Engine& engine) : engine_(engine) {
  // Must come before load(), which returns at once when there is no writer.
  if (std::filesystem::path file = planFile(); !file.empty()) writer_ = std::make_unique<BackgroundFileWriter>(file);
  load();
}

LocalNotificationScheduler::~LocalNotificationScheduler() { waitUntilKept(); }

void LocalNotificationScheduler::waitUntilKept() {
  if (!writer_) return;
  // Waiting first means the outcome of the last write is already known when the error is taken;
  // the other way round, its failure could go unlogged.
  writer_->waitUntilWritten();
  if (std::string error = writer_->takeError(); !error.empty()) log("notifications: cannot keep the plan: " + error);
}

std::filesystem::path LocalNotificationScheduler::planFile() const {
  const auto& data = engine_.config().dataDir;
  return data.empty() ? std::filesystem::path() : data / kPlanFile;
}

bool LocalNotificationScheduler::isOnDisplay(const Planned& planned) const {
  // The comparison includes the fire time itself, so at any one moment an entry is either
  // displayed or scheduled, and the two cancel methods split the plan between them with no
  // overlap.
  return planned.notification.fireTime <= wallClock().now();
}

void LocalNotificationScheduler::load() {
  if (!writer_) return;
  const std::filesystem::path& file = writer_->file();
  std::error_code ec;
  // A missing file is an ordinary first start and ends without a log line. The link itself is
  // examined, not its target, so a dangling link is not taken for a missing file and goes on to
  // the read below.
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return;
  Result<std::string> text = readRegularFile(file, kLargestPlan);
  std::string problem;
  std::vector<NotificationChannel> channels;
  std::vector<Planned> planned;
  if (!text) {
    problem = "cannot be read: " + text.message();
  } else {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it takes the same path as valid JSON of the wrong shape.
    Json json = Json::parse(*text, nullptr, false);
    problem = json.is_object() ? readPlan(json, channels, planned) : "not a JSON object";
  }
  if (!problem.empty()) {
    // Kept for a bug report; the game plans afresh as on a first start.
    std::filesystem::path aside = setAside(file);
    log("notifications: damaged plan " + file.string() + " (" + problem + ") set aside" +
        (aside.empty() ? std::string(", it could not be moved") : " as " + aside.string()));
    return;
  }
  // The plan was read into locals, so a damaged file leaves the members as they were; they change
  // only once the whole file has been accepted.
  channels_ = std::move(channels);
  planned_ = std::move(planned);
  // Numbering continues above the highest id still planned: with 3 and 7 loaded, the next is 8.
  // The addition cannot overflow, because readPlan drops ids above kLargestId.
  for (const Planned& p : planned_) nextId_ = std::max(nextId_, p.id + 1);
  // The writer gets the text exactly as read, not a fresh serialisation, so what it compares the
  // next plan with is what the file really holds.
  writer_->knownOnDisk(*text);
}

std::string LocalNotificationScheduler::readPlan(const Json& json, std::vector<NotificationChannel>& channels,
                                                 std::vector<Planned>& planned) const {
  std::string problem;
  // A null result has two meanings: the key is absent, which is allowed and leaves `problem`
  // empty, or it is not a list, which sets `problem`. Callers therefore look at `problem` as well.
  auto listOf = [&](const char* key) -> const Json* {
    auto it = json.find(key);
    if (it == json.end()) return nullptr;
    if (it->is_array()) return &*it;
    problem = std::string("\"") + key + "\" is not a list";
    return nullptr;
  };
  if (const Json* list = listOf("channels")) {
    for (std::size_t i = 0; i < list->size() && problem.empty(); ++i) {
      const std::string where = "channel " + std::to_string(i);
      NotificationChannel c;
      problem = (*list)[i].is_object() ? channelFrom((*list)[i], where, c) : where + " is not an object";
      channels.push_back(std::move(c));
    }
  }
  const Json* list = problem.empty() ? listOf("notifications") : nullptr;
  if (!list) return problem;
  // Taken once, so that all entries are measured against the same moment.
  const std::int64_t now = unixSeconds(wallClock().now());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string where = "notification " + std::to_string(i);
    Planned p;
    std::int64_t id = 0;
    std::int64_t fireTime = 0;
    problem = (*list)[i].is_object() ? plannedFrom((*list)[i], where, id, fireTime, p) : where + " is not an object";
    if (!problem.empty()) return problem;
    // Out of range is one entry's fault: it goes, the rest of the plan stays.
    const std::string dropped = "notifications: " + where + " of " + planFile().string() + " dropped: ";
    if (id < 1 || id > kLargestId) {
      log(dropped + "id " + std::to_string(id) + " is not from 1 to " + std::to_string(kLargestId));
      continue;
    }
    // Checked while still a plain count of seconds: a clock that ticks finer than a second
    // multiplies the value on conversion, and an extreme one would overflow. With now at
    // 1700000000, times from -1455695200 to 4855695200 are kept. The limits are added to `now` and
    // not to fireTime, which may be the largest 64-bit value.
    if (fireTime < now - kFarthestFireSeconds || fireTime > now + kFarthestFireSeconds) {
      log(dropped + "its fire time " + std::to_string(fireTime) + " is more than 100 years from now");
      continue;
    }
    p.id = static_cast<int>(id);
    p.notification.fireTime = Clock::time_point(std::chrono::seconds(fireTime));
    planned.push_back(std::move(p));
  }
  return {};
}

int LocalNotificationScheduler::takeId() {
  // The last increment leaves nextId_ at 2147483647, which still fits an int; from then on this
  // test fails and the search below takes over.
  if (nextId_ <= kLargestId) return nextId_++;
  // Every id up to the largest was handed out once: the smallest one not planned now.
  int id = 1;
  while (std::any_of(planned_.begin(), planned_.end(), [id](const Planned& p) { return p.id == id; })) ++id;
  return id;
}

void LocalNotificationScheduler::save() const {
  if (!writer_) return;
  Json channels = Json::array();
  for (const NotificationChannel& c : channels_) channels.push_back(channelJson(c));
  Json notifications = Json::array();
  for (const Planned& p : planned_) {
    // This number is the only form of the fire time that is read back. The local and UTC texts and
    // "onDisplay" are for people reading the file, so editing them there changes nothing.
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
  // Returns without waiting for the disk; a failure of this write shows up at the next save or in
  // waitUntilKept.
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
  // A channel registered again under the same id is replaced whole and keeps its place in the
  // list, so repeating a registration at each start does not make the list grow.
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end())
    *same = channel;
  else
    channels_.push_back(channel);
  save();
}

int LocalNotificationScheduler::send(const Notification& notification, const std::string& channelId) {
  bool known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
  // An unknown channel stops here, before an id is used up or the plan is touched, so channels
  // have to be registered before the first send.
  if (!known) {
    log("notifications: no channel " + channelId);
    return -1;
  }
  const int id = takeId();
  // The fire time is not compared with the clock: one already past is accepted and counts as on
  // display at once.
  planned_.push_back({id, channelId, notification});
  save();
  return id;
}

NotificationScheduler& notificationScheduler() { return Engine::current().extension<LocalNotificationScheduler>(); }

}  // namespace eng
