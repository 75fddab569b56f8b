#pragma once
// Large SVG pictures as rasterised in an earlier run, kept in a folder of the data folder: a
// screen-sized picture takes SDL_image tens of milliseconds to rasterise, and the start
// screen draws several before its first frame. An entry is found by the SVG's own bytes, the
// size and the versions of SDL and SDL_image, so an edited picture or another rasteriser is never served
// stale; a damaged or cut-short file fails its checksum and is made again. The folder is
// held to a bound by dropping the entries used least lately.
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

  // An empty folder keeps nothing.
  explicit PictureCache(std::filesystem::path folder, std::uintmax_t folderBytes = kFolderBytes)
      : folder_(std::move(folder)), folderBytes_(folderBytes) {}

  // The RGBA32 picture made before from exactly these SVG bytes at this size, or none.
  SurfacePtr find(std::string_view svg, int width, int height) const;
  // Keeps an RGBA32 picture made from these SVG bytes (pictures below kSmallestKept are not
  // kept). A failure to write only means the picture is made again next time.
  void keep(std::string_view svg, const SDL_Surface& picture) const;

  // The file a picture of these bytes and size is kept in.
  std::filesystem::path fileFor(std::string_view svg, int width, int height) const;

 private:
  void holdToBound() const;
  std::filesystem::path folder_;
  std::uintmax_t folderBytes_;
};

}  // namespace eng
