// Placeholder until the storage work lands: memory only.
#include "platform/storage/preferences.h"

namespace eng {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

int Preferences::getInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

void Preferences::setInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void Preferences::setString(std::string_view key, std::string_view value) { values_[std::string(key)] = std::string(value); }
bool Preferences::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void Preferences::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}
void Preferences::deleteAll() { values_.clear(); }
void Preferences::load() {}
void Preferences::save() const {}

}  // namespace eng
