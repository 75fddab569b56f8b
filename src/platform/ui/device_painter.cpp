#include "platform/ui/device_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace eng {

namespace {

constexpr long kKeepFrames = 120;  // a text or picture not drawn for this long is freed
constexpr int kLargestRaster = 4096;

int rasterPixels(float drawn, float share) {
  float whole = share > 1e-4f ? drawn / share : drawn;
  return std::clamp(static_cast<int>(std::ceil(whole)), 1, kLargestRaster);
}

template <class Map>
void dropUnused(Map& map, long frame) {
  for (auto it = map.begin(); it != map.end();) {
    if (frame - it->second.lastUsed > kKeepFrames) it = map.erase(it);
    else ++it;
  }
}

}  // namespace

DevicePainter::DevicePainter(RenderDevice& device, std::filesystem::path spritesFolder)
    : device_(device), spritesFolder_(std::move(spritesFolder)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log(std::string("Texts cannot be drawn: ") + TTF_GetError());
}

DevicePainter::~DevicePainter() {
  texts_.clear();
  pictures_.clear();
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

void DevicePainter::endFrame() {
  ++frame_;
  dropUnused(texts_, frame_);
  dropUnused(pictures_, frame_);
}

void DevicePainter::fillRect(const UiRect& dest, Color color) {
  device_.fillRect({dest.x, dest.y, dest.width, dest.height}, color);
}

void DevicePainter::drawPart(SDL_Texture* texture, const UiRect& source, const UiRect& dest, Color color) {
  if (!texture) return;
  // uv runs down the picture; the source rectangle runs up.
  float u0 = source.x, u1 = source.x + source.width;
  float v0 = 1 - (source.y + source.height), v1 = 1 - source.y;
  std::vector<ScreenVertex> vertices{{{dest.x, dest.y}, color, {u0, v1}},
                                     {{dest.x + dest.width, dest.y}, color, {u1, v1}},
                                     {{dest.x + dest.width, dest.y + dest.height}, color, {u1, v0}},
                                     {{dest.x, dest.y + dest.height}, color, {u0, v0}}};
  device_.drawTriangles(vertices, {0, 1, 2, 0, 2, 3}, texture);
}

void DevicePainter::drawSprite(const std::string& sprite, const UiRect& source, const UiRect& dest, Color color) {
  SDL_Texture* texture = textures_ ? textures_->sprite(sprite, rasterPixels(dest.width, source.width),
                                                       rasterPixels(dest.height, source.height))
                                   : nullptr;
  if (!texture) {
    fillRect(dest, color);
    return;
  }
  drawPart(texture, source, dest, color);
}

Vec2 DevicePainter::spriteSize(const std::string& sprite) {
  auto it = spriteSizes_.find(sprite);
  if (it != spriteSizes_.end()) return it->second;
  Vec2 size;
  for (const char* ext : {".svg", ".png"}) {
    std::string file = (spritesFolder_ / (sprite + ext)).string();
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
      break;
    }
  }
  return spriteSizes_[sprite] = size;
}

void DevicePainter::drawPixels(const PixelImage& image, const UiRect& source, const UiRect& dest, Color color) {
  if (image.width <= 0 || image.height <= 0) return;
  Cached& c = pictures_[&image];
  c.lastUsed = frame_;
  if (!c.texture || c.width != image.width || c.height != image.height) {
    c.texture.reset(SDL_CreateTexture(device_.sdl(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                      image.width, image.height));
    c.width = image.width;
    c.height = image.height;
    c.version = image.version - 1;
  }
  if (!c.texture) return;
  if (c.version != image.version) {
    SDL_UpdateTexture(c.texture.get(), nullptr, image.rgba.data(), image.width * 4);
    c.version = image.version;
  }
  drawPart(c.texture.get(), source, dest, color);
}

TTF_Font* DevicePainter::font(const std::string& file, int pixelSize) {
  if (!ttfReady_) return nullptr;
  auto key = std::make_pair(file, pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) log("Font " + file + " cannot be opened: " + TTF_GetError());
  return fonts_[key] = f;
}

void DevicePainter::drawText(const TextRun& run) {
  TTF_Font* f = font(run.fontFile, run.pixelSize);
  if (!f || run.text.empty()) return;
  int wrap = std::max(0, static_cast<int>(std::floor(run.rect.width)));
  int share = static_cast<int>(run.alignment) % 3;
  auto key = std::make_tuple(run.fontFile, run.pixelSize, wrap, share, run.text);
  Cached& c = texts_[key];
  c.lastUsed = frame_;
  if (!c.texture) {
    TTF_SetFontWrappedAlign(f, share == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                          : (share == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(f, run.text.c_str(), SDL_Color{255, 255, 255, 255}, wrap));
    if (!surface) return;
    c.width = surface->w;
    c.height = surface->h;
    c.texture = device_.createTexture(surface.get());
  }
  float x = run.rect.x + (run.rect.width - c.width) * horizontalShare(run.alignment);
  float y = run.rect.y + (run.rect.height - c.height) * verticalShare(run.alignment);
  device_.drawTexture(c.texture.get(), {std::round(x), std::round(y), static_cast<float>(c.width),
                                        static_cast<float>(c.height)}, run.color);
}

Vec2 DevicePainter::measureText(const std::string& fontFile, int pixelSize, const std::string& text) {
  TTF_Font* f = font(fontFile, pixelSize);
  if (!f) return {};
  int w = 0, h = 0;
  if (!text.empty()) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(f))};
}

}  // namespace eng
