#include "platform/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace eng {

namespace {

constexpr long kKeepFrames = 300;
constexpr int kDissolveLevels = 48;
constexpr int kLargestRaster = 4096;
// The dissolve's hot edge: the band of noise just above the cut, in noise units.
constexpr float kEdgeBand = 0.08f;
constexpr Uint8 kEdgeColor[3] = {255, 122, 31};

std::uint32_t hash(std::uint32_t x, std::uint32_t y) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

bool isOpaque(const SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x)
      if (row[x * 4 + 3] != 255) return false;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(RenderDevice& device, std::filesystem::path spritesFolder)
    : device_(device), folder_(std::move(spritesFolder)) {}

int TextureCache::rasterSize(int pixels) {
  if (pixels <= 8) return std::max(1, pixels);
  // Steps of about 9 %: never more than that too sharp, and few sizes to keep.
  double step = std::ceil(std::log(static_cast<double>(pixels)) / std::log(1.09));
  int size = static_cast<int>(std::ceil(std::pow(1.09, step) - 1e-6));
  return std::clamp(std::max(size, pixels), 1, kLargestRaster);
}

float TextureCache::dissolveNoise(int x, int y, int width, int height) {
  // Cells of a sixteenth of the picture, so the pattern is the same at every raster size.
  int cx = width > 0 ? x * 16 / width : 0;
  int cy = height > 0 ? y * 16 / height : 0;
  return static_cast<float>(hash(static_cast<std::uint32_t>(cx), static_cast<std::uint32_t>(cy)) & 0xffff) / 65536.0f;
}

SurfacePtr TextureCache::rasterise(std::string_view name, int widthPx, int heightPx, bool& isSvg) {
  std::filesystem::path svg = folder_ / (std::string(name) + ".svg");
  std::filesystem::path png = folder_ / (std::string(name) + ".png");
  SDL_Surface* loaded = nullptr;
  std::error_code ec;
  if (std::filesystem::exists(svg, ec)) {
    isSvg = true;
    if (SDL_RWops* file = SDL_RWFromFile(svg.string().c_str(), "rb")) {
      loaded = IMG_LoadSizedSVG_RW(file, widthPx, heightPx);
      SDL_RWclose(file);
    }
  } else if (std::filesystem::exists(png, ec)) {
    isSvg = false;
    loaded = IMG_Load(png.string().c_str());
  } else {
    return nullptr;
  }
  if (!loaded) {
    log("Cannot read the sprite \"" + std::string(name) + "\": " + IMG_GetError());
    return nullptr;
  }
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(loaded);
  return rgba;
}

TextureCache::Entry* TextureCache::load(std::string_view name, int widthPx, int heightPx) {
  if (name.empty() || missing_.count(name)) return nullptr;
  auto kind = isSvg_.find(name);
  int w = 0, h = 0;
  if (kind == isSvg_.end() || kind->second) {
    w = rasterSize(widthPx);
    h = rasterSize(heightPx);
  }
  Key key{std::string(name), w, h, -1};
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  bool isSvg = false;
  SurfacePtr pixels = rasterise(name, w > 0 ? w : rasterSize(widthPx), h > 0 ? h : rasterSize(heightPx), isSvg);
  if (!pixels) {
    missing_.emplace(name);
    log("Sprite not found: \"" + std::string(name) + "\"");
    return nullptr;
  }
  isSvg_[std::string(name)] = isSvg;
  if (!isSvg) key = Key{std::string(name), 0, 0, -1};
  Entry entry{device_.createTexture(pixels.get()), std::move(pixels), nullptr, frame_};
  if (entry.texture && isOpaque(*entry.pixels)) RenderDevice::markOpaque(entry.texture.get());
  return &(entries_[key] = std::move(entry));
}

SDL_Texture* TextureCache::sprite(std::string_view name, int widthPx, int heightPx) {
  Entry* e = load(name, widthPx, heightPx);
  return e ? e->texture.get() : nullptr;
}

TextureCache::Dissolve TextureCache::dissolved(std::string_view name, int widthPx, int heightPx, float fade) {
  if (fade >= Material::kDissolveStart) {
    if (name.empty()) return {white(), nullptr};
    return {sprite(name, widthPx, heightPx), nullptr};
  }
  if (fade <= 0) return {};
  Entry* whole = name.empty() ? nullptr : load(name, widthPx, heightPx);
  // A missing picture dissolves as the plain rectangle it is drawn as.
  SDL_Surface* source = whole ? whole->pixels.get() : nullptr;
  int level = std::clamp(static_cast<int>(std::lround(fade / Material::kDissolveStart * kDissolveLevels)), 1,
                         kDissolveLevels - 1);
  int w = source ? source->w : rasterSize(widthPx);
  int h = source ? source->h : rasterSize(heightPx);
  Key key{std::string(source ? name : "#plain"), w, h, level};
  auto found = entries_.find(key);
  if (found != entries_.end()) {
    found->second.lastUsed = frame_;
    return {found->second.texture.get(), found->second.edge.get()};
  }
  SurfacePtr body(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SurfacePtr edge(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!body || !edge) return {};
  float cut = static_cast<float>(level) / kDissolveLevels;
  for (int y = 0; y < h; ++y) {
    auto* bodyRow = static_cast<Uint8*>(body->pixels) + y * body->pitch;
    auto* edgeRow = static_cast<Uint8*>(edge->pixels) + y * edge->pitch;
    const Uint8* src = source ? static_cast<const Uint8*>(source->pixels) + y * source->pitch : nullptr;
    for (int x = 0; x < w; ++x) {
      Uint8 px[4] = {255, 255, 255, 255};
      if (src) std::copy(src + x * 4, src + x * 4 + 4, px);
      float n = dissolveNoise(x, y, w, h);
      Uint8 hot[4] = {kEdgeColor[0], kEdgeColor[1], kEdgeColor[2], 0};
      if (n >= cut) {
        px[3] = 0;
      } else if (n >= cut - kEdgeBand) {
        hot[3] = px[3];
        px[3] = 0;
      }
      std::copy(px, px + 4, bodyRow + x * 4);
      std::copy(hot, hot + 4, edgeRow + x * 4);
    }
  }
  Entry entry{device_.createTexture(body.get()), nullptr, device_.createTexture(edge.get()), frame_};
  Entry& stored = entries_[key] = std::move(entry);
  return {stored.texture.get(), stored.edge.get()};
}

SDL_Texture* TextureCache::white() {
  if (!white_) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) {
      SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
      white_ = device_.createTexture(s.get());
    }
  }
  return white_.get();
}

void TextureCache::endFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

}  // namespace eng
