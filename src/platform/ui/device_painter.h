#pragma once
// The user interface drawn on a render device: sprites from the pass's texture cache,
// texts rendered with SDL2_ttf and kept as textures while they are shown, video pictures
// in streaming textures.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/render_device.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/ui_painter.h"

namespace eng {

class DevicePainter : public UiPainter {
 public:
  DevicePainter(RenderDevice& device, std::filesystem::path spritesFolder);
  ~DevicePainter() override;
  DevicePainter(const DevicePainter&) = delete;
  DevicePainter& operator=(const DevicePainter&) = delete;

  // The texture cache of this frame's pass (pictures of the sprites).
  void beginFrame(TextureCache& textures) { textures_ = &textures; }
  // Frees texts and pictures not drawn for a while.
  void endFrame();

  void fillRect(const UiRect& dest, Color color) override;
  void drawSprite(const std::string& sprite, const UiRect& source, const UiRect& dest, Color color) override;
  Vec2 spriteSize(const std::string& sprite) override;
  void drawPixels(const PixelImage& image, const UiRect& source, const UiRect& dest, Color color) override;
  void drawText(const TextRun& run) override;
  Vec2 measureText(const std::string& fontFile, int pixelSize, const std::string& text) override;

 private:
  struct Cached {
    TexturePtr texture;
    int width = 0, height = 0;
    std::uint64_t version = 0;
    long lastUsed = 0;
  };
  // A font of its own for each outline width: SDL_ttf drops a font's glyphs whenever its
  // outline is set, so one font switched between letters and rims would render every glyph
  // again for each text.
  TTF_Font* font(const std::string& file, int pixelSize, int outline = 0);
  void drawPart(SDL_Texture* texture, const UiRect& source, const UiRect& dest, Color color);

  RenderDevice& device_;
  std::filesystem::path spritesFolder_;
  TextureCache* textures_ = nullptr;
  bool ttfReady_ = false;
  // font file, size, outline width
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
  // font file, size, wrap width, horizontal alignment, outline, colour (RGB), text
  std::map<std::tuple<std::string, int, int, int, int, std::uint32_t, std::string>, Cached> texts_;
  // The glyphs come in their colour, so drawing them blends without tinting each pixel.
  Cached* renderedText(const TextRun& run, int outline, Color color);
  std::map<const PixelImage*, Cached> pictures_;
  std::map<std::string, Vec2> spriteSizes_;
  long frame_ = 0;
};

}  // namespace eng
