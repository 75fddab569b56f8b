#pragma once
// The key-value preference store: int and string values, every read with a default.
// Kept in one JSON file ("prefs.json" in the data folder), rewritten crash-safely on
// every change. A damaged file is set aside and reads fall back to their defaults. A file
// the system will not let be read (permission, disk error) is not damaged: it is left as it
// is, read again before each change is saved, and written only once it reads, with this
// run's changes laid over what it holds.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Preferences {
 public:
  // An empty path keeps the values in memory only.
  explicit Preferences(std::filesystem::path file = {});

  int getInt(std::string_view key, int defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  const std::filesystem::path& file() const { return file_; }
  bool fileRefused() const { return fileRefused_; }
  // Called each time a change cannot be saved because the file still cannot be read.
  void setOnSaveRefused(std::function<void()> onSaveRefused) { onSaveRefused_ = std::move(onSaveRefused); }

 private:
  using Value = std::variant<int, std::string>;
  void load();
  void save();
  // Notes a change made while the file is refused (none: the key was deleted).
  void remember(std::string_view key, std::optional<Value> value);
  // Takes the refused file back when it reads now; false when it still does not.
  bool takeBackRefusedFile();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool fileRefused_ = false;
  // While refused: the changes of this run, laid over the file once it reads.
  bool clearedWhileRefused_ = false;
  std::map<std::string, std::optional<Value>, std::less<>> changesWhileRefused_;
  std::function<void()> onSaveRefused_;
};

}  // namespace eng
