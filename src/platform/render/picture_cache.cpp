#include "platform/render/picture_cache.h"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace eng {

namespace {

constexpr char kMagic[8] = {'B', 'R', 'P', 'I', 'C', 'T', '0', '1'};

// magic, width, height, checksum of the pixels; the pixels follow, row after row.
struct Header {
  char magic[8];
  std::uint32_t width;
  std::uint32_t height;
  std::uint64_t checksum;
};

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;

std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * kFnvPrime;
  return h;
}

// Eight bytes a step: the pixels of a screen-sized picture are checked in well under a millisecond.
std::uint64_t checksum(const unsigned char* data, std::size_t bytes) {
  std::uint64_t h = kFnvOffset ^ bytes;
  std::size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * kFnvPrime;
    h ^= h >> 29;
  }
  return fnv(h, data + i, bytes - i);
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::size_t rowBytes(int width) { return static_cast<std::size_t>(width) * 4; }

}  // namespace

std::filesystem::path PictureCache::fileFor(std::string_view svg, int width, int height) const {
  // SDL_image rasterises, SDL brings the raster to its exact size: either may change with a version.
  const SDL_version* image = IMG_Linked_Version();
  SDL_version sdl{};
  SDL_GetVersion(&sdl);
  std::uint64_t h = fnv(kFnvOffset, svg.data(), svg.size());
  const std::array<int, 8> rest{width, height, image->major, image->minor, image->patch, sdl.major, sdl.minor, sdl.patch};
  h = fnv(h, rest.data(), sizeof rest);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.rgba", static_cast<unsigned long long>(h));
  return folder_ / name;
}

SurfacePtr PictureCache::find(std::string_view svg, int width, int height) const {
  if (folder_.empty() || width <= 0 || height <= 0) return nullptr;
  std::filesystem::path file = fileFor(svg, width, height);
  std::error_code ec;
  const std::size_t pixels = rowBytes(width) * static_cast<std::size_t>(height);
  if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) != sizeof(Header) + pixels)
    return nullptr;
  File in(std::fopen(file.c_str(), "rb"));
  Header header{};
  if (!in || std::fread(&header, sizeof header, 1, in.get()) != 1) return nullptr;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != static_cast<std::uint32_t>(width) ||
      header.height != static_cast<std::uint32_t>(height))
    return nullptr;
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!picture) return nullptr;
  auto* bytes = static_cast<unsigned char*>(picture->pixels);
  const std::size_t row = rowBytes(width);
  for (int y = 0; y < height; ++y)
    if (std::fread(bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->pitch), 1, row, in.get()) !=
        row)
      return nullptr;
  // Rows are read into the surface's own pitch; the checksum is over the packed rows.
  std::uint64_t sum = 0;
  if (static_cast<std::size_t>(picture->pitch) == row) {
    sum = checksum(bytes, pixels);
  } else {
    std::vector<unsigned char> packed(pixels);
    for (int y = 0; y < height; ++y)
      std::memcpy(packed.data() + static_cast<std::size_t>(y) * row,
                  bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->pitch), row);
    sum = checksum(packed.data(), pixels);
  }
  if (sum != header.checksum) return nullptr;
  // Used now: the last to go when the folder is held to its bound.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
  return picture;
}

void PictureCache::keep(std::string_view svg, const SDL_Surface& picture) const {
  if (folder_.empty() || picture.format->format != SDL_PIXELFORMAT_RGBA32 ||
      static_cast<long>(picture.w) * picture.h < kSmallestKept)
    return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::size_t row = rowBytes(picture.w);
  const std::size_t bytes = row * static_cast<std::size_t>(picture.h);
  const auto* pixels = static_cast<const unsigned char*>(picture.pixels);
  // Rows of 32-bit pixels are packed already; a copy is made only where they are not.
  std::vector<unsigned char> packed;
  if (static_cast<std::size_t>(picture.pitch) != row) {
    packed.resize(bytes);
    for (int y = 0; y < picture.h; ++y)
      std::memcpy(packed.data() + static_cast<std::size_t>(y) * row,
                  pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.pitch), row);
    pixels = packed.data();
  }
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(picture.w);
  header.height = static_cast<std::uint32_t>(picture.h);
  header.checksum = checksum(pixels, bytes);
  std::filesystem::path file = fileFor(svg, picture.w, picture.h);
  // Written beside and renamed over: a reader sees a whole file or none. Not synced: a file
  // cut short by a crash fails its checksum and is made again.
  std::filesystem::path part = file;
  part += ".part" + std::to_string(getpid());
  {
    File out(std::fopen(part.c_str(), "wb"));
    bool written = out && std::fwrite(&header, sizeof header, 1, out.get()) == 1 &&
                   std::fwrite(pixels, 1, bytes, out.get()) == bytes;
    if (out && std::fclose(out.release()) != 0) written = false;
    if (!written) {
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
  holdToBound();
}

void PictureCache::holdToBound() const {
  struct Kept {
    std::filesystem::path file;
    std::filesystem::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Kept> kept;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    Kept k{it->path(), it->last_write_time(ec), it->file_size(ec)};
    if (ec) continue;
    total += k.bytes;
    kept.push_back(std::move(k));
  }
  if (total <= folderBytes_) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  for (const Kept& k : kept) {
    if (total <= folderBytes_) break;
    if (std::filesystem::remove(k.file, ec)) total -= k.bytes;
  }
}

}  // namespace eng
