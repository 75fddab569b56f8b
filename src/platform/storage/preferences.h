#pragma once
// The key-value preference store: int and string values, every read with a default.
// Kept in one JSON file ("prefs.json" in the data folder), rewritten crash-safely on
// every change. A damaged file is set aside and reads fall back to their defaults.
#include <filesystem>
#include <map>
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

 private:
  void load();
  void save() const;
  std::filesystem::path file_;
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace eng
