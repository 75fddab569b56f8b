#pragma once
// Named text resources shipped in the assets folder (translation tables and the like).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The whole text of assets/<name>.txt, or of <name>.json or <name>.csv when there is no
// .txt (tried in that order). None when there is no such file, it cannot be read, or the
// name would reach outside the assets folder.
std::optional<std::string> loadTextResource(const std::filesystem::path& assetsDir, std::string_view name);

}  // namespace eng
