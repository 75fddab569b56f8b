#pragma once
// The 32 named object layers. Names come from assets/layers.json (an array of 32 names,
// "" for unused slots); without that file only the built-in ones exist.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/result.h"

namespace eng {

class Layers {
 public:
  static constexpr int kCount = 32;
  Layers();
  // A missing file is no error: the built-in names stay.
  Result<void> loadFile(const std::filesystem::path& file);
  // -1 for an unknown name.
  int nameToLayer(std::string_view name) const;
  const std::string& layerToName(int layer) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace eng
