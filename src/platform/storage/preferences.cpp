/*
 * Holds int and string settings in a map and mirrors the whole map to one JSON file. The
 * constructor loads it once; after that, reads touch memory only, and a setter that alters
 * something changes values_, notes the change with remember and calls save, in that order. If the
 * first read is refused, fileRefused_ makes remember collect the changes, which
 * takeBackRefusedFile merges with the file before save may write. An empty path skips both loading
 * and saving.
 */
#include "platform/storage/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace eng {
namespace {

// A real preference file is a few hundred bytes.
constexpr std::uintmax_t kLargestFile = 1 << 20;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Empty when the document is a flat object of int and string values; otherwise why not.
std::string readValues(const nlohmann::json& document, Values& out) {
  if (!document.is_object()) return "not a JSON object";
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      out[key] = value.get<std::string>();
    } else if (value.is_number_integer()) {
      // Integers are stored as int; anything wider was not written by this store.
      if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<int>::max()
                                     : value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                           value.get<std::int64_t>() > std::numeric_limits<int>::max())
        return "value of \"" + key + "\" is out of range";
      // The checks above bound the value, so nothing is cut off here: 2147483647 passes, while
      // 2147483648 has already made the whole document count as damaged.
      out[key] = value.get<int>();
    } else {
      // One such entry, for instance 1.5, true or null, rejects the whole document. The entries
      // before it may already be in out, so callers must drop them.
      return "value of \"" + key + "\" is neither an integer nor a string";
    }
  }
  return {};
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { load(); }

int Preferences::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  // A key stored as a string reads as the default here, just as a missing one does.
  return value ? *value : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void Preferences::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Variants holding different types are unequal, so an int 5 replaces a stored string "5"; an
  // equal value skips the file write.
  if (it != values_.end() && it->second == Value(value)) return;
  values_.insert_or_assign(std::string(key), value);
  // Must come before save, which may rebuild values_ from the file and the noted changes; a change
  // not noted by then would be lost.
  remember(key, Value(value));
  save();
}

void Preferences::setString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(std::string(value))) return;
  values_.insert_or_assign(std::string(key), std::string(value));
  remember(key, Value(std::string(value)));
  save();
}

bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  remember(key, std::nullopt);
  save();
}

void Preferences::deleteAll() {
  values_.clear();
  // Changes noted earlier are void after a clear, and the flag makes takeBackRefusedFile ignore
  // what the file holds; later changes are noted afresh.
  if (fileRefused_) {
    clearedWhileRefused_ = true;
    changesWhileRefused_.clear();
  }
  save();
}

void Preferences::remember(std::string_view key, std::optional<Value> value) {
  if (fileRefused_) changesWhileRefused_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::load() {
  if (file_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;  // first start
  Result<std::string> text = readRegularFile(file_, kLargestFile);
  std::string problem;
  Values loaded;
  if (!text && isRefusedRead(text.error().systemErrorNumber)) {
    // values_ stays empty, so reads give defaults until a later save manages to read the file.
    fileRefused_ = true;
    log("Preferences: " + file_.string() + " cannot be read (" + text.message() +
        "); using defaults, the file is read again before every change is saved");
    return;
  }
  if (!text) {
    problem = "cannot be read: " + text.message();
  } else {
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    problem = document.is_discarded() ? "not valid JSON" : readValues(document, loaded);
  }
  if (problem.empty()) {
    values_ = std::move(loaded);
    return;
  }
  // Keep the damaged file for a bug report instead of overwriting it with the next change.
  std::filesystem::path damaged = setAside(file_);
  log("Preferences: " + file_.string() + " is damaged (" + problem + "); " +
      (damaged.empty() ? std::string("it could not be set aside") : "set aside as " + damaged.string()) +
      ", using defaults");
}

bool Preferences::takeBackRefusedFile() {
  Result<std::string> text = readRegularFile(file_, kLargestFile);
  if (!text && isRefusedRead(text.error().systemErrorNumber)) {
    log("Preferences: cannot save: " + file_.string() + " still cannot be read (" + text.message() +
        "); it is not replaced");
    if (onSaveRefused_) onSaveRefused_();
    return false;
  }
  fileRefused_ = false;
  Values onDisk;
  std::string problem;
  if (text) {
    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    problem = document.is_discarded() ? "not valid JSON" : readValues(document, onDisk);
    if (!problem.empty()) {
      std::filesystem::path damaged = setAside(file_);
      log("Preferences: " + file_.string() + " is damaged (" + problem + "); " +
          (damaged.empty() ? std::string("it could not be set aside") : "set aside as " + damaged.string()));
      // Entries read before the bad one are dropped, so only this run's changes go into the new
      // file.
      onDisk.clear();
    }
  }
  // After a clear, values_ already holds exactly what was set since, so the file's content is not
  // merged. Otherwise a file with a=1 and b=2 and the noted changes a=5 and b deleted becomes a=5,
  // and keys of the file that this run never touched become readable.
  if (!clearedWhileRefused_) {
    for (const auto& [key, change] : changesWhileRefused_) {
      if (change)
        onDisk.insert_or_assign(key, *change);
      else
        onDisk.erase(key);
    }
    values_ = std::move(onDisk);
  }
  changesWhileRefused_.clear();
  clearedWhileRefused_ = false;
  log("Preferences: " + file_.string() + " readable again; this run's changes are laid over it");
  return true;
}

void Preferences::save() {
  if (file_.empty()) return;
  if (fileRefused_ && !takeBackRefusedFile()) return;
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values_) std::visit([&](const auto& v) { document[entry.first] = v; }, entry.second);
  // Text from input fields may hold broken UTF-8, which JSON cannot carry: such bytes are
  // stored as U+FFFD rather than losing the whole file.
  std::string bytes = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // A failed write is only logged; values_ keeps the change, and the next save writes the full map
  // again.
  if (Result<void> written = writeFileAtomically(file_, bytes); !written)
    log("Preferences: cannot save: " + written.message());
}

}  // namespace eng
