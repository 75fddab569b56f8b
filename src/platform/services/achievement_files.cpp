/*
 * Reads the unlock file and its conflict copies into one map and writes a map back as a single
 * file. readAchievementFiles merges each file through readInto and records which were whole and
 * which damaged; needsWriting and keepAchievements act on that record, so it should come from a
 * fresh read of the same folder. Parsing works on JSON events instead of a finished document,
 * which is how a truncated text still yields its earlier entries.
 */
#include "platform/services/achievement_files.h"

#include <unistd.h>

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/core/field_codec.h"
#include "platform/core/log.h"
#include "platform/services/cloud_slot_files.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

constexpr std::string_view kStem = "achievements";
constexpr std::string_view kExtension = ".json";
constexpr std::string_view kTimeKey = "unlockedUnixSeconds";

// Walks the text event by event, so the entries before the point where a file was cut
// short are still had: each entry counts once its object has closed with a usable time.
class UnlockCollector : public nlohmann::json_sax<Json> {
 public:
  Unlocks unlocks;
  // Holds the first problem met, since note() ignores later ones. Empty means that the whole text
  // was usable, and readInto bases its result on that.
  std::string problem;

  bool null() override { return value(false, 0); }
  bool boolean(bool) override { return value(false, 0); }
  bool number_integer(number_integer_t v) override { return value(true, v); }
  // The parser reports non-negative integers here and negative ones through number_integer. A
  // value above the signed 64-bit maximum does not fit the map's type, so it is passed on as
  // unusable with time 0.
  bool number_unsigned(number_unsigned_t v) override {
    const auto most = static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
    return value(v <= most, v <= most ? static_cast<std::int64_t>(v) : 0);
  }
  bool number_float(number_float_t, const string_t&) override { return value(false, 0); }
  bool string(string_t&) override { return value(false, 0); }
  bool binary(binary_t&) override { return value(false, 0); }
  // Before the increment, depth_ counts the containers already open: 0 for the top object, 1 for
  // an entry, 2 for something inside an entry. Starting the entry at time 0 makes one without the
  // time key fail the check in end_object.
  bool start_object(std::size_t) override {
    if (depth_ == 0) topIsObject_ = true;
    if (depth_ == 1) {
      entryTime_ = 0;
      entryUsable_ = true;
      key_.clear();
    }
    // A container in place of the time spoils the entry. Under another key it is harmless: its
    // contents lie at depth 3 or deeper, where keys and values are ignored.
    if (depth_ == 2 && key_ == kTimeKey) value(false, 0);
    ++depth_;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) id_ = k;
    if (depth_ == 2) key_ = k;
    return true;
  }
  bool end_object() override {
    --depth_;
    // Depth 1 after the decrement means that an entry has just closed, so its time is now final
    // and can be judged.
    if (depth_ == 1) {
      if (entryUsable_ && entryTime_ > 0) {
        auto [it, added] = unlocks.emplace(id_, entryTime_);
        // An identifier repeated within one text keeps its earliest time: 500 followed by 300
        // gives 300.
        if (!added) it->second = std::min(it->second, entryTime_);
      } else {
        note("the entry \"" + id_ + "\" has no usable \"unlockedUnixSeconds\"");
      }
    }
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ <= 1 || (depth_ == 2 && key_ == kTimeKey)) value(false, 0);
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  // Returning false stops the parser. Entries already closed stay in unlocks, while the one still
  // open is dropped because its end_object never comes.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    note("broken or cut short at byte " + std::to_string(position));
    return false;
  }
  void finish() {
    if (!topIsObject_) note("not a JSON object");
  }

 private:
  // A plain value where an entry or its time belongs.
  bool value(bool whole, std::int64_t v) {
    if (depth_ == 0) note("not a JSON object");
    if (depth_ == 1) note("the entry \"" + id_ + "\" is not an object");
    if (depth_ == 2 && key_ == kTimeKey) {
      // Within an entry this can go from true to false but not back, so a repeated time key with a
      // good number does not rescue an entry whose earlier value was bad.
      entryUsable_ = entryUsable_ && whole;
      entryTime_ = v;
    }
    return true;
  }
  void note(const std::string& what) {
    if (problem.empty()) problem = what;
  }

  int depth_ = 0;
  bool topIsObject_ = false;
  std::string id_;
  std::string key_;
  std::int64_t entryTime_ = 0;
  bool entryUsable_ = false;
};

std::string describe(const std::filesystem::path& file, const std::string& problem) {
  return file.string() + " (" + problem + ")";
}

// Reads one file into the union; false with the problem when not all of it was usable.
bool readInto(const std::filesystem::path& file, Unlocks& into, std::string& problem) {
  Result<std::string> text = readRegularFile(file, kLargestAchievementsFile);
  if (!text) {
    problem = "cannot be read: " + text.message();
    return false;
  }
  // Entries are merged even when parseUnlocks reports a problem, so a false result does not mean
  // that nothing was added.
  for (const auto& [id, at] : parseUnlocks(*text, problem)) {
    auto [it, added] = into.emplace(id, at);
    if (!added) it->second = std::min(it->second, at);
  }
  return problem.empty();
}

}  // namespace

Unlocks parseUnlocks(const std::string& text, std::string& problem) {
  UnlockCollector collector;
  Json::sax_parse(text, &collector);
  collector.finish();
  problem = collector.problem;
  return std::move(collector.unlocks);
}

AchievementFiles readAchievementFiles(const std::filesystem::path& folder) {
  AchievementFiles read;
  std::error_code ec;
  const std::filesystem::path main = folder / kAchievementsFile;
  // A missing file is the normal state before the first unlock and leaves mainProblem empty.
  // symlink_status does not follow links, so a dangling link counts as present and is handed to
  // readInto.
  if (std::filesystem::symlink_status(main, ec).type() != std::filesystem::file_type::not_found)
    readInto(main, read.unlocks, read.mainProblem);
  std::vector<std::filesystem::path> copies;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Requires at least one character between stem and extension. That excludes the main file
    // itself, whose 17 characters are exactly 12 + 5, and keeps the length computed below from
    // wrapping round.
    if (name.size() <= kStem.size() + kExtension.size() || !name.starts_with(kStem) || !name.ends_with(kExtension))
      continue;
    const std::string_view suffix =
        std::string_view(name).substr(kStem.size(), name.size() - kStem.size() - kExtension.size());
    if (isConflictSuffix(suffix)) copies.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the order of merging and of the log lines
  // repeatable.
  std::sort(copies.begin(), copies.end());
  for (const std::filesystem::path& copy : copies) {
    std::string problem;
    std::error_code typeError;
    // Only a sync tool's regular files are ours to merge and remove; anything else is left alone.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(copy, typeError))) {
      log("game service: " + copy.string() + " is not a regular file, not merged");
      continue;
    }
    if (readInto(copy, read.unlocks, problem)) {
      read.copies.push_back(copy);
    } else {
      log("game service: the conflict copy " + describe(copy, problem) +
          " is damaged; its complete entries are merged");
      read.damagedCopies.push_back(copy);
    }
  }
  return read;
}

// Copies force a write even if the unlocks are unchanged, because keepAchievements is also what
// clears them from the folder.
bool needsWriting(const AchievementFiles& read, const Unlocks& unlocks) {
  return !read.mainProblem.empty() || !read.copies.empty() || !read.damagedCopies.empty() || unlocks != read.unlocks;
}

Result<void> keepAchievements(const std::filesystem::path& folder, const AchievementFiles& read,
                              const Unlocks& unlocks) {
  const std::filesystem::path main = folder / kAchievementsFile;
  // This has to come before the write, which goes to the same path and would replace the damaged
  // bytes. If they cannot be set aside, the function returns with nothing written and the copies
  // untouched.
  if (!read.mainProblem.empty()) {
    // The damaged bytes are kept for a bug report; what could be read of them goes on below.
    std::filesystem::path aside = setAside(main);
    if (aside.empty()) return Error{describe(main, read.mainProblem) + " is damaged and could not be set aside"};
    log("game service: " + describe(main, read.mainProblem) + " is damaged; set aside as " + aside.string() + ", its " +
        std::to_string(read.unlocks.size()) + " complete entries and any new one kept in " + main.string());
  }
  Json json = Json::object();
  // The parser reads back just the number; the text beside it is for people. Times must be above
  // 0, as end_object rejects an entry with 0 or less.
  for (const auto& [id, at] : unlocks) json[id] = {{kTimeKey, at}, {"unlocked", utcText(at)}};
  if (Result<void> written = writeFileAtomically(main, json.dump(2) + "\n"); !written) return written;
  // Only now that the union is on disk may the copies it came from go.
  for (const std::filesystem::path& copy : read.copies) {
    // A failed removal is not treated as an error: the copy is found again by the next read, and
    // merging it twice changes nothing, since the earliest time is kept.
    if (::unlink(copy.c_str()) == 0)
      log("game service: the conflict copy " + copy.string() + " merged into " + main.string() + " and removed");
  }
  for (const std::filesystem::path& copy : read.damagedCopies) {
    std::filesystem::path aside = setAside(copy);
    if (!aside.empty())
      log("game service: the damaged conflict copy " + copy.string() + " set aside as " + aside.string());
  }
  return {};
}

}  // namespace eng
