#include "platform/render/render_device.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {

Uint8 toByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

char opaqueTag;

// Blending can be skipped for an opaque texture drawn at full opacity.
void chooseBlend(SDL_Texture* texture, Uint8 alpha) {
  bool copy = alpha == 255 && SDL_GetTextureUserData(texture) == &opaqueTag;
  SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Surface* makeSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Result<std::unique_ptr<RenderDevice>> RenderDevice::createOffscreen(int width, int height) {
  // The order of a window's pixels and of the renderer's textures: SDL's fast copies
  // (tinted, blended) are written for it, other orders fall to a slow pixel-by-pixel copy.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return Error{std::string("cannot make an offscreen picture: ") + SDL_GetError()};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Error error{std::string("cannot make an offscreen renderer: ") + SDL_GetError()};
    SDL_FreeSurface(surface);
    return error;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface));
}

bool RenderDevice::noGraphicsProcessor() {
#ifdef __linux__
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string(soft) != "0") return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
#else
  return false;
#endif
}

Result<std::unique_ptr<RenderDevice>> RenderDevice::createForWindow(SDL_Window* window, bool vsync) {
  // Pictures drawn a little smaller or larger than rasterised are filtered, not blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Renderer* renderer = nullptr;
  // A renderer the player asked for by SDL's own setting is left to SDL.
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && noGraphicsProcessor()) {
    // The window's own pixels, not a texture of a GL context, carry the picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return Error{std::string("cannot make a renderer for the window: ") + SDL_GetError()};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, nullptr));
}

RenderDevice::~RenderDevice() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int RenderDevice::width() const {
  if (surface_) return surface_->w;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int RenderDevice::height() const {
  if (surface_) return surface_->h;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

Result<void> RenderDevice::resize(int width, int height) {
  if (!surface_) return {};
  if (width == surface_->w && height == surface_->h) return {};
  Result<std::unique_ptr<RenderDevice>> fresh = createOffscreen(width, height);
  if (!fresh) return fresh.error();
  std::swap(renderer_, (*fresh)->renderer_);
  std::swap(surface_, (*fresh)->surface_);
  return {};
}

void RenderDevice::clear(Color color) {
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void RenderDevice::fillRect(const ScreenRect& rect, Color color) {
  SDL_Color c = toSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // An opaque fill is a plain fill: blending it would give the same pixels, slower.
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_FRect r{rect.x, static_cast<float>(height()) - rect.y - rect.height, rect.width, rect.height};
  SDL_RenderFillRectF(renderer_, &r);
  if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void RenderDevice::drawTexture(SDL_Texture* texture, const ScreenRect& rect, Color color) {
  drawTexturePart(texture, nullptr, rect, color);
}

SDL_Rect RenderDevice::snapped(const ScreenRect& rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

void RenderDevice::drawTexturePart(SDL_Texture* texture, const SDL_Rect* from, const ScreenRect& rect, Color color) {
  if (!texture) return;
  SDL_Rect to = snapped(rect);
  if (to.w <= 0 || to.h <= 0) return;
  to.y = height() - to.y - to.h;
  SDL_Color c = toSdl(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  chooseBlend(texture, c.a);
  SDL_RenderCopy(renderer_, texture, from, &to);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void RenderDevice::drawSprite(SDL_Texture* texture, Vec2 center, float w, float h, float degrees, bool flipX,
                              bool flipY, Color color) {
  if (!texture) return;
  // Most sprites stand upright and unmirrored: a plain copy, unscaled when the picture was
  // made at the drawn size, where a turning copy would go through scratch pictures.
  if (std::abs(degrees) < 1e-3f && !flipX && !flipY) {
    drawTexturePart(texture, nullptr, {center.x - w * 0.5f, center.y - h * 0.5f, w, h}, color);
    return;
  }
  SDL_Color c = toSdl(color);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  chooseBlend(texture, c.a);
  SDL_FRect r{center.x - w * 0.5f, static_cast<float>(height()) - center.y - h * 0.5f, w, h};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // SDL turns clockwise on its y-down screen, which is anticlockwise negated.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &r, -degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void RenderDevice::drawTriangles(const std::vector<ScreenVertex>& vertices, const std::vector<int>& indices,
                                 SDL_Texture* texture) {
  if (vertices.empty() || indices.size() < 3) return;
  for (int i : indices)
    if (i < 0 || i >= static_cast<int>(vertices.size())) return;
  const float h = static_cast<float>(height());
  scratch_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const ScreenVertex& v = vertices[i];
    scratch_[i] = SDL_Vertex{{v.position.x, h - v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
  }
  // Corners may carry their own opacity, so triangles always blend.
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  int count = static_cast<int>(indices.size() / 3 * 3);
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(), count);
}

void RenderDevice::markOpaque(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &opaqueTag); }

void RenderDevice::present() { SDL_RenderPresent(renderer_); }

TexturePtr RenderDevice::createTexture(SDL_Surface* surface) const {
  if (!surface) return nullptr;
  // Textures in the picture's own pixel order copy without reordering each pixel.
  SurfacePtr reordered;
  if (surface->format->format != kTextureFormat) {
    reordered.reset(SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0));
    if (reordered) surface = reordered.get();
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SurfacePtr RenderDevice::readPixels() const {
  SDL_RenderFlush(renderer_);
  if (surface_) return SurfacePtr(SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0));
  SurfacePtr out(makeSurface(width(), height()));
  if (!out) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) return nullptr;
  return out;
}

Result<void> RenderDevice::savePng(const std::filesystem::path& file) const {
  SurfacePtr picture = readPixels();
  if (!picture) return Error{std::string("cannot read the picture: ") + SDL_GetError()};
  // A picture is a picture: no transparency in the file even where nothing was drawn.
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  auto* bytes = static_cast<Uint8*>(picture->pixels);
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) bytes[y * picture->pitch + x * 4 + 3] = 255;
  if (IMG_SavePNG(picture.get(), file.string().c_str()) != 0)
    return Error{"cannot write the picture " + file.string() + ": " + IMG_GetError()};
  return {};
}

SDL_Color pixelAt(const SDL_Surface& surface, int x, int yUp) {
  int y = surface.h - 1 - yUp;
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return {0, 0, 0, 0};
  const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace eng
