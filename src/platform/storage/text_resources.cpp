/*
 * Resolves a resource name to a file below the assets folder and reads it whole. The name is
 * checked first, so a rejected one never reaches the disk.
 */
#include "platform/storage/text_resources.h"

#include <system_error>

#include "platform/storage/atomic_file.h"

namespace eng {
namespace {

// Names come from scene files; "../" or an absolute path must not read other files.
bool staysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::optional<std::string> loadTextResource(const std::filesystem::path& assetsDir, std::string_view name) {
  std::filesystem::path relative(name);
  if (!staysInside(relative)) return std::nullopt;
  for (const char* extension : {".txt", ".json", ".csv"}) {
    std::filesystem::path candidate = assetsDir / relative;
    // Appending keeps dots in the name: "lang.en" is looked up as "lang.en.txt", where
    // replace_extension would give "lang.txt".
    candidate += extension;
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return readWholeFile(candidate);
  }
  return std::nullopt;
}

}  // namespace eng
