#pragma once
// The drawing surface of a frame, over an SDL renderer: a window's renderer, or an
// offscreen software renderer drawing into a surface (headless runs and tests, no display
// needed).
//
// Every coordinate given to a device is in screen pixels with the origin at the bottom
// left and y up, like input positions and Camera::worldToScreenPoint; the device turns
// them into SDL's top-left origin itself.
//
// Drawing on top of the world (the user interface): RenderPass (render_pass.h) draws
// the world first, then calls its overlays in the order they were added, in the same
// frame and on the same device. An overlay draws in screen space with fillRect,
// drawTexture or drawTriangles; for a text it renders the glyphs to an SDL_Surface
// (SDL2_ttf), turns it into a texture with createTexture and draws it with drawTexture.
// Pictures from assets/sprites/ come from the pass's TextureCache at the size drawn.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/result.h"

namespace eng {

// A corner of a triangle: position in y-up pixels, colour (multiplied with the texture),
// texture coordinate (0..1, v down the picture as in the image file).
struct ScreenVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// An axis-aligned rectangle in y-up pixels: x, y is the bottom-left corner.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct SdlTextureDeleter {
  void operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
  }
};
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* s) const {
    if (s) SDL_FreeSurface(s);
  }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

class RenderDevice {
 public:
  // A software renderer drawing into a width x height surface, or why SDL cannot make one.
  static Result<std::unique_ptr<RenderDevice>> createOffscreen(int width, int height);
  // The window's renderer: accelerated with vertical sync when it can, else software.
  static Result<std::unique_ptr<RenderDevice>> createForWindow(SDL_Window* window, bool vsync);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  bool isOffscreen() const { return surface_ != nullptr; }
  // The size of the picture in pixels (the window's drawable size follows resizes).
  int width() const;
  int height() const;
  // Offscreen only: a new picture size (the old picture is dropped); on an error the old
  // picture and its size stay.
  Result<void> resize(int width, int height);

  void clear(Color color);
  void fillRect(const ScreenRect& rect, Color color);
  // The whole texture stretched over rect, multiplied with color.
  void drawTexture(SDL_Texture* texture, const ScreenRect& rect, Color color);
  // The part `from` of the texture (texture pixels, rows down; none: all of it) over rect,
  // which is snapped to whole pixels: a texture of exactly that size is copied unscaled,
  // which the software renderer does several times faster than a scaled copy.
  void drawTexturePart(SDL_Texture* texture, const SDL_Rect* from, const ScreenRect& rect, Color color);
  // The whole pixels a rectangle is drawn on by drawTexturePart: the width and height are
  // rounded once, so a picture moving by fractions of a pixel keeps its size.
  static SDL_Rect snapped(const ScreenRect& rect);
  // A picture centred at center, width x height pixels before turning by `degrees`
  // anticlockwise, mirrored as asked, multiplied with color. Exact for axis-aligned
  // pictures (no seam between two triangles), which most sprites are.
  void drawSprite(SDL_Texture* texture, Vec2 center, float width, float height, float degrees, bool flipX, bool flipY,
                  Color color);
  // Triangles given as index triples into vertices; texture may be none (flat colours).
  // Indices out of range drop the call with no drawing.
  void drawTriangles(const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices,
                     SDL_Texture* texture = nullptr);
  void present();

  // Marks a texture whose every pixel is opaque: drawn at full opacity it is copied
  // without blending, which the software renderer does several times faster.
  static void markOpaque(SDL_Texture* texture);

  // Whether this machine seems to have no graphics processor (Linux without a render
  // node, or software GL asked for): there an accelerated renderer is a software one too,
  // with a GL library's start-up time and memory on top.
  static bool noGraphicsProcessor();

  // A texture for this device from a surface (texts, generated pictures), alpha-blended. A
  // surface in kTextureFormat is copied as it is; any other is reordered to it first.
  static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
  TexturePtr createTexture(SDL_Surface* surface) const;

  // The current picture as a 32-bit RGBA surface (tests read pixels from it).
  SurfacePtr readPixels() const;
  // Writes the current picture as PNG.
  Result<void> savePng(const std::filesystem::path& file) const;

 private:
  RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {}
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // owned; offscreen only
  std::vector<SDL_Vertex> scratch_;
};

// The colour of one pixel of a 32-bit surface from readPixels, at y-up coordinates.
SDL_Color pixelAt(const SDL_Surface& surface, int x, int yUp);

}  // namespace eng
