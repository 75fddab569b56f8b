#pragma once
// Pictures from assets/sprites/ as textures of one device, each made at exactly the size it
// is drawn (an SVG rasterised, a PNG scaled once), so that drawing copies it unscaled; a
// new screen size makes new ones. One texture serves every sprite of a picture and size.
// A picture whose size changes from frame to frame (a growing sprite) is made at a few
// stepped sizes meanwhile, and at its exact size again once it holds still. Textures not
// drawn for a while are freed at the end of a frame, and after a scene load those the new
// scene does not draw.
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
#include <vector>

#include "platform/core/work_ahead.h"
#include "platform/render/picture_cache.h"
#include "platform/render/render_device.h"

namespace eng {

class TextureCache {
 public:
  // Large SVG pictures are also kept in `storedPicturesFolder` for later runs (none: empty).
  TextureCache(RenderDevice& device, std::filesystem::path spritesFolder,
               std::filesystem::path storedPicturesFolder = {});
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture NAME (NAME.svg, else NAME.png) for drawing about widthPx x heightPx
  // pixels, or none when there is no such file or it cannot be read (one line is logged
  // per name, and the file is not tried again).
  SDL_Texture* sprite(std::string_view name, int widthPx, int heightPx);
  // Starts making the picture sprite() will be asked for with these arguments later in this
  // frame, on a thread of its own, when it is a large SVG picture not made yet; sprite()
  // then waits for it, or makes it itself when that thread has not begun (see work_ahead.h). A screen's first frame so
  // rasterises its large pictures side by side rather than one after another. Not asked for by the frame's end, it is
  // dropped.
  void makeAhead(std::string_view name, int widthPx, int heightPx);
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
  // Frees at once what was not used in this frame (the first frame of a new scene).
  void keepOnlyThisFrame();
  std::size_t size() const { return entries_.size(); }
  // Pixels held by the textures (4 bytes a pixel).
  std::size_t pixelCount() const;

  // The stepped size a picture drawn at `pixels` is made at while its size is changing
  // (rounded up to steps of 9 %, at least 1).
  static int rasterSize(int pixels);
  // The dissolve's noise at pixel (x, y) of a w x h picture, 0..1: a pixel stays while its
  // noise is below fade / dissolve start.
  static float dissolveNoise(int x, int y, int width, int height);

 private:
  struct Entry {
    TexturePtr texture;
    SurfacePtr pixels;  // the picture's pixels, made again for the first dissolve of it
    TexturePtr edge;    // dissolves only
    long lastUsed = 0;
    int width = 0, height = 0;
  };
  // name, width, height, dissolve level (-1: whole picture)
  using Key = std::tuple<std::string, int, int, int>;

  Entry* load(std::string_view name, int widthPx, int heightPx);
  // The picture made for drawing at about widthPx x heightPx, or none; the sizes become
  // those it is (or would be) made at.
  Entry* find(std::string_view name, int& widthPx, int& heightPx);
  // The picture at exactly width x height pixels, 32-bit RGBA. A picture rasterised from an
  // SVG now (not found stored) gives its SVG's bytes in `keepAs`, to be stored.
  // A picture made ahead may also come with what its texture is made from.
  struct Prepared {
    SurfacePtr devicePixels;  // the pixels in the device's texture format
    int opaque = -1;          // whether every pixel is opaque: 1, 0, -1 not known
  };
  SurfacePtr rasterise(std::string_view name, int widthPx, int heightPx, std::string* keepAs = nullptr,
                       Prepared* prepared = nullptr);

  RenderDevice& device_;
  std::filesystem::path folder_;
  PictureCache stored_;
  struct ToKeep {
    std::string svg;
    SurfacePtr pixels;
    long madeIn;
  };
  std::vector<ToKeep> toKeep_;
  std::map<Key, Entry> entries_;
  // The frame each picture was last made in: made again in a later frame soon after, it
  // is changing size.
  std::map<std::string, long, std::less<>> lastMade_;
  std::map<std::string, double, std::less<>> aspects_;  // of the SVG pictures, once probed
  std::set<std::string, std::less<>> missing_;
  // Pictures being made ahead (see makeAhead), with what rasterise would log and keep.
  struct Made {
    SurfacePtr pixels;
    std::string svg;
    std::string error;
    double aspect = 0;
    Prepared prepared;
  };
  std::map<Key, WorkAhead<Made>> ahead_;  // after folder_ and stored_, which they read
  TexturePtr white_;
  long frame_ = 0;
};

}  // namespace eng
