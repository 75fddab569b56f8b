#include "platform/storage/text_resources.h"

#include <system_error>

#include "platform/storage/atomic_file.h"

namespace eng {
namespace {

// The language table is tens of kilobytes; a file far larger is not a resource of ours.
constexpr std::uintmax_t kLargestTextResource = 16u << 20;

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
    candidate += extension;
    std::error_code ec;
    if (std::filesystem::symlink_status(candidate, ec).type() == std::filesystem::file_type::not_found) continue;
    Result<std::string> text = readRegularFile(candidate, kLargestTextResource);
    if (!text) return std::nullopt;
    return std::move(text).value();
  }
  return std::nullopt;
}

}  // namespace eng
