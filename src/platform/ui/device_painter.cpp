/*
 * Turns the interface's draw requests into device calls, but later than they are made. The draw
 * methods append a Call to calls_, starting text rendering and uploading changed video pixels
 * right away; endFrame then plays the calls in order, waiting in finish for glyphs not ready yet.
 * Calls point into the texts_ and pictures_ caches, whose map nodes stay put as entries are added,
 * and unused entries are freed only after calls_ is empty. A frame therefore needs beginFrame, the
 * draw calls, then endFrame.
 */
#include "platform/ui/device_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/log.h"
#include "platform/storage/atomic_file.h"

namespace eng {

namespace {

constexpr long kKeepFrames = 120;  // a text or picture not drawn for this long is freed
constexpr int kLargestRaster = 4096;
// The largest drawing is a few hundred kilobytes; a file far larger is not a sprite of ours.
constexpr std::uintmax_t kLargestSpriteFile = 16u << 20;

// The size to make a picture at when `share` of it is drawn over `drawn` pixels: exactly the
// drawn size (rounded as the device rounds it) when the whole picture is drawn.
int rasterPixels(float drawn, float share) {
  // A quarter of a picture drawn over 50 pixels needs the whole at 50 / 0.25 = 200, so that the
  // part can be copied unscaled. A share near zero would blow up the division, so the drawn size
  // is used instead.
  float whole = share > 1e-4f ? drawn / share : drawn;
  return std::clamp(static_cast<int>(std::lround(whole)), 1, kLargestRaster);
}

template <class Map>
void dropUnused(Map& map, long frame) {
  // With the limit at 120, an entry last used in frame 10 survives frame 130 and goes at 131.
  // erase returns the next entry, since the erased iterator is no longer valid.
  for (auto it = map.begin(); it != map.end();) {
    if (frame - it->second.lastUsed > kKeepFrames)
      it = map.erase(it);
    else
      ++it;
  }
}

}  // namespace

DevicePainter::DevicePainter(RenderDevice& device, std::filesystem::path spritesFolder)
    : device_(device), spritesFolder_(std::move(spritesFolder)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log(std::string("Texts cannot be drawn: ") + TTF_GetError());
}

// The order matters: rendering threads use the fonts through raw pointers, so texts go first, then
// the fonts are closed, then the library shuts down.
DevicePainter::~DevicePainter() {
  texts_.clear();  // waits for the texts still being rendered
  pictures_.clear();
  for (auto& [key, f] : fonts_)
    if (f->font) TTF_CloseFont(f->font);
  if (ttfReady_) TTF_Quit();
}

void DevicePainter::beginFrame(TextureCache& textures) {
  textures_ = &textures;
  calls_.clear();
}

void DevicePainter::endFrame() {
  for (const Call& call : calls_) play(call);
  calls_.clear();
  ++frame_;
  dropUnused(texts_, frame_);
  dropUnused(pictures_, frame_);
}

void DevicePainter::play(const Call& call) {
  switch (call.kind) {
    case Call::Kind::Fill:
      device_.fillRect({call.dest.x, call.dest.y, call.dest.width, call.dest.height}, call.color);
      return;
    case Call::Kind::Part:
      drawPart(call.texture, call.source, call.dest, call.color);
      return;
    case Call::Kind::Sprite:
      if (SDL_Texture* texture = textures_ ? textures_->sprite(call.sprite, call.width, call.height) : nullptr)
        drawPart(texture, call.source, call.dest, call.color);
      else
        device_.fillRect({call.dest.x, call.dest.y, call.dest.width, call.dest.height}, call.color);
      return;
    case Call::Kind::Text:
      break;
  }
  if (!finish(*call.letters)) return;
  const Cached& letters = *call.letters;
  const float lettersW = static_cast<float>(letters.width), lettersH = static_cast<float>(letters.height);
  const float outline = static_cast<float>(call.outline);
  // Whole pixels keep the glyphs from being resampled: letters 41 wide in a rectangle 100 wide at
  // x 10, with a share of 0.5, start at 39.5, rounded to 40.
  float x = std::round(call.dest.x + (call.dest.width - lettersW) * horizontalShare(call.alignment));
  float y = std::round(call.dest.y + (call.dest.height - lettersH) * verticalShare(call.alignment));
  // The outline's glyphs are larger by its width on every side.
  if (call.rim && finish(*call.rim))
    device_.drawTexture(
        call.rim->texture.get(),
        {x - outline, y - outline, static_cast<float>(call.rim->width), static_cast<float>(call.rim->height)},
        {1, 1, 1, call.rimAlpha});
  // Drawn after the rim so the letters lie over it. Only alpha is applied here, because the glyphs
  // were rendered opaque in their colour; a fading text thus keeps using one texture.
  device_.drawTexture(letters.texture.get(), {x, y, lettersW, lettersH}, {1, 1, 1, call.color.a});
}

bool DevicePainter::finish(Cached& text) {
  if (text.rendering.valid()) {
    // Waits if the glyphs are still being rendered. The texture is made here and not in the
    // thread, because SDL's renderer is not meant to be used from several threads.
    SurfacePtr surface = text.rendering.get();
    if (surface) {
      text.width = surface->w;
      text.height = surface->h;
      text.texture = device_.createTexture(surface.get());
    }
  }
  return text.texture != nullptr;
}

void DevicePainter::fillRect(const UiRect& dest, Color color) {
  Call call;
  call.kind = Call::Kind::Fill;
  call.dest = dest;
  call.color = color;
  calls_.push_back(call);
}

void DevicePainter::drawPart(SDL_Texture* texture, const UiRect& source, const UiRect& dest, Color color) {
  if (!texture) return;
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
  // Interface pictures are never turned, so a plain copy of a part does (much cheaper than
  // triangles on the software renderer). The source runs up the picture, SDL's rows down.
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // For the top quarter of a picture 100 rows high, source y 0.75 and height 0.25 give row (1 -
  // 0.75 - 0.25) * 100 = 0 and 25 rows.
  SDL_Rect from{static_cast<int>(std::lround(source.x * fw)),
                static_cast<int>(std::lround((1 - source.y - source.height) * fh)),
                static_cast<int>(std::lround(source.width * fw)), static_cast<int>(std::lround(source.height * fh))};
  if (from.w <= 0 || from.h <= 0) return;
  // The whole picture is made at the drawn size, so it is copied unscaled.
  bool whole = from.x == 0 && from.y == 0 && from.w == w && from.h == h;
  device_.drawTexturePart(texture, whole ? nullptr : &from, {dest.x, dest.y, dest.width, dest.height}, color);
}

void DevicePainter::drawSprite(const std::string& sprite, const UiRect& source, const UiRect& dest, Color color) {
  Call call;
  call.kind = Call::Kind::Sprite;
  call.sprite = sprite;
  call.width = rasterPixels(dest.width, source.width);
  call.height = rasterPixels(dest.height, source.height);
  if (textures_) textures_->makeAhead(sprite, call.width, call.height);
  call.source = source;
  call.dest = dest;
  call.color = color;
  calls_.push_back(std::move(call));
}

Vec2 DevicePainter::spriteSize(const std::string& sprite) {
  auto it = spriteSizes_.find(sprite);
  if (it != spriteSizes_.end()) return it->second;
  Vec2 size;
  for (const char* ext : {"svg", "png"}) {
    const Result<std::string> bytes = readRegularFile(spritesFolder_ / (sprite + "." + ext), kLargestSpriteFile);
    // The stream reads straight from bytes without a copy, so bytes must outlive the decoding; the
    // 1 below lets SDL_image close the stream, even when decoding fails.
    SDL_RWops* in = bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    if (SDL_Surface* s = in ? IMG_LoadTyped_RW(in, 1, ext) : nullptr) {
      size = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
      break;
    }
  }
  // A sprite found in neither format is remembered too, with the default size, so its files are
  // not tried again.
  return spriteSizes_[sprite] = size;
}

void DevicePainter::drawPixels(const PixelImage& image, const UiRect& source, const UiRect& dest, Color color) {
  if (image.width <= 0 || image.height <= 0) return;
  Cached& c = pictures_[&image];
  c.lastUsed = frame_;
  if (!c.texture || c.width != image.width || c.height != image.height) {
    c.texture.reset(SDL_CreateTexture(device_.sdl(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, image.width,
                                      image.height));
    c.width = image.width;
    c.height = image.height;
    // Makes the versions differ, so a new texture gets its pixels below even when the image has
    // not changed.
    c.version = image.version - 1;
  }
  if (!c.texture) return;
  if (c.version != image.version) {
    SDL_UpdateTexture(c.texture.get(), nullptr, image.rgba.data(), image.width * 4);
    c.version = image.version;
  }
  notePart(c.texture.get(), source, dest, color);
}

void DevicePainter::notePart(SDL_Texture* texture, const UiRect& source, const UiRect& dest, Color color) {
  Call call;
  call.kind = Call::Kind::Part;
  call.texture = texture;
  call.source = source;
  call.dest = dest;
  call.color = color;
  calls_.push_back(call);
}

DevicePainter::Font* DevicePainter::font(const std::string& file, int pixelSize, int outline) {
  if (!ttfReady_) return nullptr;
  auto key = std::make_tuple(file, pixelSize, outline);
  auto it = fonts_.find(key);
  // A font that failed to open stays in the map with a null handle, so it is tried and logged only
  // once.
  if (it != fonts_.end()) return it->second->font ? it->second.get() : nullptr;
  auto made = std::make_unique<Font>();
  made->font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!made->font)
    log("Font " + file + " cannot be opened: " + TTF_GetError());
  else if (outline > 0)
    TTF_SetFontOutline(made->font, outline);
  Font* f = made->font ? made.get() : nullptr;
  fonts_[key] = std::move(made);
  return f;
}

DevicePainter::Cached* DevicePainter::renderedText(const TextRun& run, int outline, Color color) {
  int wrap = std::max(0, static_cast<int>(std::floor(run.rect.width)));
  // The remainder picks the column, 0 left, 1 centre, 2 right: an alignment numbered 4 gives 1.
  // The vertical part stays out of the cache key because it only moves the finished texture.
  int share = static_cast<int>(run.alignment) % 3;
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  SDL_Color rgb{channel(color.r), channel(color.g), channel(color.b), 255};
  std::uint32_t packed = static_cast<std::uint32_t>(rgb.r) << 16 | static_cast<std::uint32_t>(rgb.g) << 8 | rgb.b;
  Cached& c = texts_[std::make_tuple(run.fontFile, run.pixelSize, wrap, share, outline, packed, run.text)];
  c.lastUsed = frame_;
  if (c.texture || c.rendering.valid()) return &c;
  Font* f = font(run.fontFile, run.pixelSize, outline);
  if (!f) return nullptr;
  const int align =
      share == 0 ? TTF_WRAPPED_ALIGN_LEFT : (share == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT);
  // Copies the text, since run may be gone when the thread gets to it; f stays valid until the
  // destructor, as fonts are not freed earlier.
  auto render = [f, text = run.text, rgb, wrap, align] {
    // The alignment is a setting of the font, so it is set and used under one lock; texts sharing
    // a font render one after another.
    std::lock_guard hold(f->busy);
    TTF_SetFontWrappedAlign(f->font, align);
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(f->font, text.c_str(), rgb, static_cast<Uint32>(wrap)));
  };
  c.rendering = WorkAhead<SurfacePtr>(render);
  return &c;
}

void DevicePainter::drawText(const TextRun& run) {
  if (run.text.empty()) return;
  Cached* letters = renderedText(run, 0, run.color);
  if (!letters) return;
  Call call;
  call.kind = Call::Kind::Text;
  call.dest = run.rect;
  call.color = run.color;
  call.letters = letters;
  call.alignment = run.alignment;
  if (run.outlinePixels > 0) {
    call.rim = renderedText(run, run.outlinePixels, run.outlineColor);
    call.outline = run.outlinePixels;
    call.rimAlpha = run.outlineColor.a;
  }
  calls_.push_back(call);
}

Vec2 DevicePainter::measureText(const std::string& fontFile, int pixelSize, const std::string& text) {
  Font* f = font(fontFile, pixelSize);
  if (!f) return {};
  // A thread may be rendering with this font, so measuring can wait for it. Empty text has no
  // width but still the font's height.
  std::lock_guard hold(f->busy);
  int w = 0, h = 0;
  if (!text.empty()) TTF_SizeUTF8(f->font, text.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontHeight(f->font))};
}

}  // namespace eng
