/*
 * Maps a font name to a file path, searching the assets folder before the system folders, and
 * remembers every answer.
 */
#include "platform/ui/fonts.h"

#include "platform/core/log.h"

namespace eng {

namespace {

const char* const kSystemFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

}  // namespace

FontFiles::FontFiles(std::filesystem::path assetsDir) : assetsDir_(std::move(assetsDir)) {}

std::string FontFiles::find(const std::string& fileName) const {
  std::error_code ec;
  auto own = assetsDir_ / "fonts" / fileName;
  if (std::filesystem::is_regular_file(own, ec)) return own.string();
  for (const char* folder : kSystemFontFolders) {
    if (!std::filesystem::is_directory(folder, ec)) continue;
    // An error while walking ends the search of this folder only; the next folder is still tried.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == fileName) return it->path().string();
  }
  return {};
}

const std::string& FontFiles::resolve(const std::string& name) {
  auto it = resolved_.find(name);
  if (it != resolved_.end()) return it->second;
  std::string file = find(name == kBuiltinFont ? std::string("LiberationSans-Regular.ttf") : name);
  // The recursion goes one level at most, since the built-in name takes the other branch.
  if (file.empty() && name != kBuiltinFont) {
    log("Font \"" + name + "\" not found; using " + kBuiltinFont);
    file = resolve(kBuiltinFont);
  } else if (file.empty()) {
    log("Font \"" + name + "\" not found (install fonts-liberation); texts are not drawn");
  }
  // Empty answers are stored too, so each name is searched and logged once. The returned reference
  // stays valid as the map grows.
  return resolved_[name] = file;
}

}  // namespace eng
