/*
 * Keeps a table of 32 names, preset with built-ins, that a JSON array can overwrite slot by slot
 * from index 0, and looks it up in either direction.
 */
#include "platform/core/layers.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/storage/atomic_file.h"

namespace eng {

Layers::Layers() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

Result<void> Layers::loadFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
    return {};  // optional file
  Result<std::string> text = readRegularFile(file, 1 << 20);
  if (!text) return Error{file.string() + ": cannot be read: " + text.message()};
  // With exceptions off, malformed text yields a discarded value, which is no array and so fails
  // the check below.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array() || j.size() > kCount) return Error{file.string() + ": expected a list of at most 32 layer names"};
  // A shorter list leaves the later slots alone: three names still keep "Water" at 4.
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_string()) return Error{file.string() + ": layer " + std::to_string(i) + " is not a string"};
    names_[i] = j[i].get<std::string>();
  }
  return {};
}

int Layers::nameToLayer(std::string_view name) const {
  // Unnamed slots hold "", so an empty name would otherwise match slot 3.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::layerToName(int layer) const {
  static const std::string none;
  return layer >= 0 && layer < kCount ? names_[static_cast<std::size_t>(layer)] : none;
}

}  // namespace eng
