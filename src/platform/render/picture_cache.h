#pragma once
// Large SVG pictures as rasterised in an earlier run, kept in a folder of the data folder: a
// screen-sized picture takes SDL_image tens of milliseconds to rasterise, and the start
// screen draws several before its first frame. An entry is found by the SVG's own bytes, the
// size and the versions of SDL and SDL_image, so an edited picture or another rasteriser is never served
// stale; a damaged or cut-short file fails its checksum and is made again. The folder is
// held to a bound by dropping the entries used least lately. The cache reads, counts and
// removes only files of its own naming, and only in a plain folder: a link or a file in the
// folder's place turns the cache off for the run, so nothing of someone else's is touched.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/render/render_device.h"

namespace eng {

class PictureCache {
 public:
  // Pictures below this many pixels rasterise in about a millisecond and are not kept.
  static constexpr long kSmallestKept = 256 * 256;
  static constexpr std::uintmax_t kFolderBytes = 64u << 20;

  // An empty folder keeps nothing; nor does a folder that is a link or not a folder (logged).
  // Removes what writes of an earlier version of the cache cut short.
  explicit PictureCache(std::filesystem::path folder, std::uintmax_t folderBytes = kFolderBytes);

  // The RGBA32 picture made before from exactly these SVG bytes at this size, or none.
  SurfacePtr find(std::string_view svg, int width, int height) const;
  // Keeps an RGBA32 picture made from these SVG bytes (pictures below kSmallestKept are not
  // kept). A failure to write only means the picture is made again next time.
  void keep(std::string_view svg, const SDL_Surface& picture) const;

  // The file a picture of these bytes and size is kept in.
  std::filesystem::path fileFor(std::string_view svg, int width, int height) const;
  // Where a writer with this process id writes `file` before renaming it: a name the data
  // folder's sweep of temporary files at the start removes once the writer no longer runs.
  static std::filesystem::path writingFileFor(const std::filesystem::path& file, long pid, unsigned number);
  // Whether a file name is one of the cache's pictures.
  static bool isPictureName(std::string_view name);
  bool isOn() const { return !folder_.empty(); }

 private:
  void holdToBound() const;
  bool folderIsPlain() const;
  std::filesystem::path folder_;
  std::uintmax_t folderBytes_;
};

}  // namespace eng
