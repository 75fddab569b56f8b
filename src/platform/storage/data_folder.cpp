/*
 * Chooses the folder for the game's files and gives it the form components get. defaultDataFolder
 * passes the environment through dataFolderFrom, asks the user database only when that gives
 * nothing, and ends at the current folder. Choosing creates nothing on disk; ensureFolder does
 * that.
 */
#include "platform/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/core/engine.h"

namespace eng {
namespace {

// Unset and empty variables look the same to the caller. The view points into the environment
// itself, so it must be used before the variable changes.
std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

std::string homeFromUserDatabase() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf answers -1 when it has no fixed limit to give.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry is no error: the call returns 0 and leaves `found` null.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
    return {};
  // pw_dir points into `buffer`, so the text is copied out before the buffer goes.
  return found->pw_dir;
}

}  // namespace

std::filesystem::path dataFolderFrom(std::string_view xdgDataHome, std::string_view home) {
  if (!xdgDataHome.empty() && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / "brindle";
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "brindle";
  return {};
}

std::filesystem::path defaultDataFolder() {
  std::filesystem::path folder = dataFolderFrom(environment("XDG_DATA_HOME"), environment("HOME"));
  if (folder.empty()) folder = dataFolderFrom({}, homeFromUserDatabase());
  if (folder.empty()) {
    // Never empty: the game would then write "/GameSav120.dat" at the file-system root.
    std::error_code ec;
    folder = std::filesystem::current_path(ec) / "brindle-data";
  }
  return folder;
}

Result<void> ensureFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return Error{"no data folder given"};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Error{"cannot create folder " + folder.string() + ": " + ec.message(), ec.value()};
  if (!std::filesystem::is_directory(folder, ec)) return Error{folder.string() + " is not a folder"};
  return {};
}

std::string dataFolderString(const std::filesystem::path& folder) {
  // Repeated slashes go too: "/data//" becomes "/data".
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string persistentDataPath() {
  const Engine* engine = Engine::currentOrNull();
  if (!engine || engine->config().dataDir.empty()) return {};
  return dataFolderString(engine->config().dataDir);
}

}  // namespace eng
