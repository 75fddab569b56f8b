#include "platform/render/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/threads.h"
#include "platform/render/material.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

constexpr long kKeepFrames = 300;
// Frames after a picture was made in which another size of it counts as a size change.
constexpr long kSettleFrames = 10;
constexpr int kDissolveLevels = 48;
constexpr int kLargestRaster = 4096;
// The largest drawing is a few hundred kilobytes; a file far larger is not a sprite of ours.
constexpr std::uintmax_t kLargestSpriteFile = 16u << 20;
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

// From the bytes read once through the bounded reader, never from the file again.
SDL_Surface* loadSvg(std::string_view svg, int width, int height) {
  SDL_RWops* in = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!in) return nullptr;
  SDL_Surface* out = IMG_LoadSizedSVG_RW(in, width, height);
  SDL_RWclose(in);
  return out;
}

// SDL_image keeps an SVG's proportions and fits it inside the size asked, which would leave
// a stretched sprite blurry along its longer side. This asks for the size that covers the
// drawn width and height instead: the side that needs the larger scale decides, the other
// side is left free (asked as large as allowed).
// `aspect` is the picture's width over height, found by a small probe when not known yet (0).
SDL_Surface* rasteriseCovering(std::string_view svg, int width, int height, double& aspect) {
  if (aspect <= 0) {
    SDL_Surface* probe = loadSvg(svg, 64, kLargestRaster);
    if (!probe) return nullptr;
    aspect = static_cast<double>(probe->w) / std::max(1, probe->h);
    SDL_FreeSurface(probe);
  }
  bool widthDecides = static_cast<double>(width) / std::max(1, height) >= aspect;
  return widthDecides ? loadSvg(svg, width, kLargestRaster) : loadSvg(svg, kLargestRaster, height);
}

// An SVG with a viewBox drawn at exactly width x height: its root is told that size and to
// fill it whatever its proportions, so it is rasterised once at the drawn size (a ground strip
// of a square picture is not rasterised square and then squeezed). None when the file has no
// viewBox or cannot be read; the caller then rasterises it covering.
SDL_Surface* rasteriseStretched(std::string text, int width, int height) {
  std::size_t open = text.find("<svg");
  std::size_t close = open == std::string::npos ? open : text.find('>', open);
  if (close == std::string::npos) return nullptr;
  std::string root = text.substr(open, close - open);
  if (root.find("viewBox") == std::string::npos) return nullptr;
  static const std::regex sizing(R"re(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))re");
  root = std::regex_replace(root, sizing, "");
  root.insert(4, " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                     "\" preserveAspectRatio=\"none\"");
  text.replace(open, close - open, root);
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) return nullptr;
  SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return out;
}

// Brought to the drawn size once here, filtered, rather than scaled at every copy.
bool bringToSize(SDL_Surface& from, SDL_Surface& to) {
  SDL_SetSurfaceBlendMode(&from, SDL_BLENDMODE_NONE);
  // SDL_image rounds its raster size up, so the last row or column of a larger raster is
  // only partly covered: it is left out, or its thin edge would be squeezed into the picture
  // and make an opaque one partly see-through.
  SDL_Rect part{0, 0, from.w > to.w ? from.w - 1 : from.w, from.h > to.h ? from.h - 1 : from.h};
  if (part.w == to.w && part.h == to.h) return SDL_BlitSurface(&from, &part, &to, nullptr) == 0;
  return SDL_SoftStretchLinear(&from, &part, &to, nullptr) == 0 || SDL_BlitScaled(&from, &part, &to, nullptr) == 0;
}

}  // namespace

TextureCache::TextureCache(RenderDevice& device, std::filesystem::path spritesFolder,
                           std::filesystem::path storedPicturesFolder)
    : device_(device), folder_(std::move(spritesFolder)), stored_(std::move(storedPicturesFolder)) {}

int TextureCache::rasterSize(int pixels) {
  if (pixels <= 8) return std::max(1, pixels);
  // Steps of 9 %: a picture is at most that much larger than drawn, and few sizes are kept.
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

namespace {

// A picture made from its file at exactly width x height, RGBA32, touching nothing shared,
// so that it may be made on any thread. `aspect` as for rasteriseCovering; what to log
// comes back in `error`; a picture rasterised from an SVG now (not found stored) gives its
// SVG's bytes in `keepAs`.
SurfacePtr makePicture(const std::filesystem::path& folder, const PictureCache& stored, std::string_view name,
                       int widthPx, int heightPx, double& aspect, std::string* keepAs, std::string& error) {
  std::filesystem::path svg = folder / (std::string(name) + ".svg");
  std::filesystem::path png = folder / (std::string(name) + ".png");
  SDL_Surface* loaded = nullptr;
  std::error_code ec;
  std::string svgText;
  if (std::filesystem::exists(svg, ec)) {
    Result<std::string> text = readRegularFile(svg, kLargestSpriteFile);
    if (!text) {
      error = "Sprite \"" + std::string(name) + "\" cannot be read: " + text.message();
      return nullptr;
    }
    svgText = std::move(*text);
    if (SurfacePtr kept = stored.find(svgText, widthPx, heightPx)) return kept;
    loaded = rasteriseStretched(svgText, widthPx, heightPx);
    if (!loaded) loaded = rasteriseCovering(svgText, widthPx, heightPx, aspect);
  } else if (std::filesystem::exists(png, ec)) {
    const Result<std::string> bytes = readRegularFile(png, kLargestSpriteFile);
    if (!bytes) {
      error = "Sprite \"" + std::string(name) + "\" cannot be read: " + bytes.message();
      return nullptr;
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    loaded = in ? IMG_LoadTyped_RW(in, 1, "png") : nullptr;
  } else {
    error = "Sprite not found: \"" + std::string(name) + "\"";
    return nullptr;
  }
  if (!loaded) {
    error = "Cannot read the sprite \"" + std::string(name) + "\": " + IMG_GetError();
    return nullptr;
  }
  // SDL_image's SVG pictures come as RGBA32 already; a copy of a screen-sized one would cost
  // a few milliseconds of the first frame.
  SurfacePtr rgba(loaded->format->format == SDL_PIXELFORMAT_RGBA32
                      ? loaded
                      : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  if (rgba.get() != loaded) SDL_FreeSurface(loaded);
  if (!rgba) return rgba;
  if (rgba->w != widthPx || rgba->h != heightPx) {
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32));
    if (!exact || !bringToSize(*rgba, *exact)) return rgba;
    rgba = std::move(exact);
  }
  if (keepAs && !svgText.empty()) *keepAs = std::move(svgText);
  return rgba;
}

}  // namespace

SurfacePtr TextureCache::rasterise(std::string_view name, int widthPx, int heightPx, std::string* keepAs,
                                   Prepared* prepared) {
  auto ahead = ahead_.find(Key{std::string(name), widthPx, heightPx, -1});
  if (ahead != ahead_.end()) {
    Made made = ahead->second.get();
    ahead_.erase(ahead);
    if (!made.error.empty()) log(made.error);
    if (made.aspect > 0) aspects_[std::string(name)] = made.aspect;
    if (keepAs) *keepAs = std::move(made.svg);
    if (prepared) *prepared = std::move(made.prepared);
    return std::move(made.pixels);
  }
  std::string error;
  SurfacePtr pixels =
      makePicture(folder_, stored_, name, widthPx, heightPx, aspects_[std::string(name)], keepAs, error);
  if (!error.empty()) log(error);
  return pixels;
}

void TextureCache::makeAhead(std::string_view name, int widthPx, int heightPx) {
  // Without threads the picture is made when asked for, as it would be without this.
  if (name.empty() || missing_.count(name) || !threadsAllowed()) return;
  int w = widthPx, h = heightPx;
  if (find(name, w, h) || static_cast<long>(w) * h < PictureCache::kSmallestKept) return;
  Key key{std::string(name), w, h, -1};
  if (ahead_.count(key)) return;
  std::error_code ec;
  if (!std::filesystem::exists(folder_ / (std::get<0>(key) + ".svg"), ec)) return;
  auto known = aspects_.find(name);
  double aspect = known == aspects_.end() ? 0 : known->second;
  auto make = [this, name = std::string(name), w, h, aspect] {
    Made made;
    made.aspect = aspect;
    made.pixels = makePicture(folder_, stored_, name, w, h, made.aspect, &made.svg, made.error);
    // What making its texture would do on the drawing thread is done here as well.
    if (made.pixels) {
      made.prepared.devicePixels.reset(SDL_ConvertSurfaceFormat(made.pixels.get(), RenderDevice::kTextureFormat, 0));
      made.prepared.opaque = isOpaque(*made.pixels) ? 1 : 0;
    }
    return made;
  };
  ahead_.emplace(key, WorkAhead<Made>(make));
}

TextureCache::Entry* TextureCache::find(std::string_view name, int& widthPx, int& heightPx) {
  widthPx = std::clamp(widthPx, 1, kLargestRaster);
  heightPx = std::clamp(heightPx, 1, kLargestRaster);
  auto found = entries_.find(Key{std::string(name), widthPx, heightPx, -1});
  if (found == entries_.end()) {
    // Made in an earlier frame a moment ago: its size is changing, so a stepped size serves
    // until it holds still.
    auto made = lastMade_.find(name);
    if (made != lastMade_.end() && made->second < frame_ && frame_ - made->second <= kSettleFrames) {
      widthPx = rasterSize(widthPx);
      heightPx = rasterSize(heightPx);
      found = entries_.find(Key{std::string(name), widthPx, heightPx, -1});
    }
  }
  return found == entries_.end() ? nullptr : &found->second;
}

TextureCache::Entry* TextureCache::load(std::string_view name, int widthPx, int heightPx) {
  if (name.empty() || missing_.count(name)) return nullptr;
  int w = widthPx, h = heightPx;
  if (Entry* found = find(name, w, h)) {
    found->lastUsed = frame_;
    return found;
  }
  std::string keepAs;
  Prepared prepared;
  SurfacePtr pixels = rasterise(name, w, h, &keepAs, &prepared);
  if (!pixels) {
    missing_.emplace(name);  // said once, in rasterise
    return nullptr;
  }
  lastMade_[std::string(name)] = frame_;
  SDL_Surface* forDevice = prepared.devicePixels ? prepared.devicePixels.get() : pixels.get();
  Entry entry{device_.createTexture(forDevice), nullptr, nullptr, frame_, pixels->w, pixels->h};
  const bool opaque = prepared.opaque >= 0 ? prepared.opaque == 1 : isOpaque(*pixels);
  if (entry.texture && opaque) RenderDevice::markOpaque(entry.texture.get());
  if (!keepAs.empty() && static_cast<long>(pixels->w) * pixels->h >= PictureCache::kSmallestKept)
    toKeep_.push_back({std::move(keepAs), std::move(pixels), frame_});
  return &(entries_[Key{std::string(name), w, h, -1}] = std::move(entry));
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
  // The pixels are kept only for pictures that dissolve.
  if (whole && !whole->pixels) whole->pixels = rasterise(name, whole->width, whole->height);
  // A missing picture dissolves as the plain rectangle it is drawn as.
  SDL_Surface* source = whole ? whole->pixels.get() : nullptr;
  int level = std::clamp(static_cast<int>(std::lround(fade / Material::kDissolveStart * kDissolveLevels)), 1,
                         kDissolveLevels - 1);
  int w = source ? source->w : std::clamp(widthPx, 1, kLargestRaster);
  int h = source ? source->h : std::clamp(heightPx, 1, kLargestRaster);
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
  Entry entry{device_.createTexture(body.get()), nullptr, device_.createTexture(edge.get()), frame_, w, h};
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

TextureCache::~TextureCache() {
  for (const ToKeep& k : toKeep_) stored_.keep(k.svg, *k.pixels);
}

void TextureCache::endFrame() {
  ahead_.clear();  // asked for and then not drawn at that size: waited for and dropped
  // Written once the frame that made them is shown: the first picture does not wait for them.
  std::erase_if(toKeep_, [this](const ToKeep& k) {
    if (k.madeIn == frame_) return false;
    stored_.keep(k.svg, *k.pixels);
    return true;
  });
  ++frame_;
  std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
  std::erase_if(lastMade_, [this](const auto& item) { return frame_ - item.second > kSettleFrames; });
}

void TextureCache::keepOnlyThisFrame() {
  std::erase_if(entries_, [this](const auto& item) { return item.second.lastUsed != frame_; });
}

std::size_t TextureCache::pixelCount() const {
  std::size_t pixels = 0;
  for (const auto& [key, entry] : entries_) {
    std::size_t one = static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height);
    pixels += one * ((entry.edge ? 2u : 1u) + (entry.pixels ? 1u : 0u));
  }
  return pixels;
}

}  // namespace eng
