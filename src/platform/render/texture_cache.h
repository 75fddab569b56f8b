#pragma once
// Pictures from assets/sprites/ as textures of one device. An SVG is rasterised at the
// size it is drawn (rounded up to a few sizes, so a growing sprite does not rasterise
// every frame); a PNG is loaded once at its own size. Textures not drawn for a while are
// freed at the end of a frame.
//
// The dissolve of a material's "_Fade" is made here as well: below the dissolve start the
// picture loses its pixels in a fixed noise pattern, with a hot edge where it breaks.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/render_device.h"

namespace eng {

class TextureCache {
 public:
  TextureCache(RenderDevice& device, std::filesystem::path spritesFolder);

  // The picture NAME (NAME.svg, else NAME.png) for drawing about widthPx x heightPx
  // pixels, or none when there is no such file (one line is logged per name).
  SDL_Texture* sprite(std::string_view name, int widthPx, int heightPx);
  // The same picture dissolved to `fade` (see material.h): the pixels still standing, and
  // the hot edge where it breaks, drawn untinted on top. The whole picture (and no edge) at
  // the dissolve start and above; nothing at 0 or below. An empty name dissolves a plain
  // white rectangle.
  struct Dissolve {
    SDL_Texture* body = nullptr;
    SDL_Texture* edge = nullptr;
  };
  Dissolve dissolved(std::string_view name, int widthPx, int heightPx, float fade);
  // A plain white square for untextured sprites and particles with no picture.
  SDL_Texture* white();

  // Frees what was not used in the last few seconds of frames.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

  // The size an SVG is rasterised at when drawn at `pixels` (rounded up, at least 1).
  static int rasterSize(int pixels);
  // The dissolve's noise at pixel (x, y) of a w x h picture, 0..1: a pixel stays while its
  // noise is below fade / dissolve start.
  static float dissolveNoise(int x, int y, int width, int height);

 private:
  struct Entry {
    TexturePtr texture;
    SurfacePtr pixels;  // the rasterised picture, kept for dissolves
    TexturePtr edge;    // dissolves only
    long lastUsed = 0;
  };
  // name, raster width, raster height, dissolve level (-1: whole picture)
  using Key = std::tuple<std::string, int, int, int>;

  Entry* load(std::string_view name, int widthPx, int heightPx);
  SurfacePtr rasterise(std::string_view name, int widthPx, int heightPx, bool& isSvg);

  RenderDevice& device_;
  std::filesystem::path folder_;
  std::map<Key, Entry> entries_;
  std::map<std::string, bool, std::less<>> isSvg_;  // known pictures and their kind
  std::set<std::string, std::less<>> missing_;
  TexturePtr white_;
  long frame_ = 0;
};

}  // namespace eng
