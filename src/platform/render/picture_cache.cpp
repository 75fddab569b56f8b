#include "platform/render/picture_cache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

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

constexpr std::size_t kHashDigits = 16;
constexpr std::string_view kPictureExtension = ".rgba";

bool isHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Earlier versions wrote "<picture>.part<pid>" beside the picture; a kill at the rename left
// it for ever. Such a file of a process that no longer runs is removed.
bool isOldWritingLeftover(std::string_view name) {
  const auto part = name.find(".part");
  if (part == std::string_view::npos || !PictureCache::isPictureName(name.substr(0, part))) return false;
  const std::string_view digits = name.substr(part + 5);
  long pid = 0;
  if (digits.empty() ||
      std::from_chars(digits.data(), digits.data() + digits.size(), pid).ptr != digits.data() + digits.size())
    return false;
  return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
}

}  // namespace

PictureCache::PictureCache(std::filesystem::path folder, std::uintmax_t folderBytes)
    : folder_(std::move(folder)), folderBytes_(folderBytes) {
  if (folder_.empty()) return;
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(folder_, ec).type();
  if (type == std::filesystem::file_type::not_found) return;  // made at the first keep
  if (type != std::filesystem::file_type::directory) {
    log("Pictures: " + folder_.string() + " is not a plain folder; the picture cache is off for this run");
    folder_.clear();
    return;
  }
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (it->symlink_status(entryError).type() != std::filesystem::file_type::regular) continue;
    if (isOldWritingLeftover(it->path().filename().string())) ::unlink(it->path().c_str());
  }
}

bool PictureCache::isPictureName(std::string_view name) {
  return name.size() == kHashDigits + kPictureExtension.size() && name.ends_with(kPictureExtension) &&
         isHex(name.substr(0, kHashDigits));
}

std::filesystem::path PictureCache::writingFileFor(const std::filesystem::path& file, long pid, unsigned number) {
  // The pattern of writeFileAtomically's temporary files, which every start sweeps away.
  std::filesystem::path writing = file.parent_path();
  writing /= "." + file.filename().string() + ".tmp." + std::to_string(pid) + "." + std::to_string(number);
  return writing;
}

bool PictureCache::folderIsPlain() const {
  std::error_code ec;
  return std::filesystem::symlink_status(folder_, ec).type() == std::filesystem::file_type::directory;
}

std::filesystem::path PictureCache::fileFor(std::string_view svg, int width, int height) const {
  // SDL_image rasterises, SDL brings the raster to its exact size: either may change with a version.
  const SDL_version* image = IMG_Linked_Version();
  SDL_version sdl{};
  SDL_GetVersion(&sdl);
  std::uint64_t h = fnv(kFnvOffset, svg.data(), svg.size());
  const std::array<int, 8> rest{width,        height,    image->major, image->minor,
                                image->patch, sdl.major, sdl.minor,    sdl.patch};
  h = fnv(h, rest.data(), sizeof rest);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.rgba", static_cast<unsigned long long>(h));
  return folder_ / name;
}

SurfacePtr PictureCache::find(std::string_view svg, int width, int height) const {
  if (folder_.empty() || width <= 0 || height <= 0) return nullptr;
  std::filesystem::path file = fileFor(svg, width, height);
  std::error_code ec;
  // Only a file of ours: never through a link, so nothing outside the folder is read or touched.
  if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::regular) return nullptr;
  const std::size_t pixels = rowBytes(width) * static_cast<std::size_t>(height);
  const Result<std::string> stored = readRegularFile(file, sizeof(Header) + pixels);
  if (!stored || stored->size() != sizeof(Header) + pixels) return nullptr;
  Header header{};
  std::memcpy(&header, stored->data(), sizeof header);
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.width != static_cast<std::uint32_t>(width) ||
      header.height != static_cast<std::uint32_t>(height))
    return nullptr;
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!picture) return nullptr;
  auto* bytes = static_cast<unsigned char*>(picture->pixels);
  const std::size_t row = rowBytes(width);
  const auto* rows = reinterpret_cast<const unsigned char*>(stored->data()) + sizeof header;
  for (int y = 0; y < height; ++y)
    std::memcpy(bytes + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->pitch),
                rows + static_cast<std::size_t>(y) * row, row);
  if (checksum(rows, pixels) != header.checksum) return nullptr;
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
  if (!folderIsPlain()) return;  // a link put in its place since the start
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
  static std::atomic<unsigned> partsStarted{0};
  const std::filesystem::path part = writingFileFor(file, ::getpid(), partsStarted++);
  {
    // A new name of our own: never opened through something already there.
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    File out(fd >= 0 ? ::fdopen(fd, "wb") : nullptr);
    if (fd < 0) return;  // the name is taken: never removed, it is not ours
    if (!out) ::close(fd);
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
    std::error_code entryError;
    if (it->symlink_status(entryError).type() != std::filesystem::file_type::regular ||
        !isPictureName(it->path().filename().string()))
      continue;
    Kept k{it->path(), it->last_write_time(entryError), it->file_size(entryError)};
    if (entryError) continue;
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
