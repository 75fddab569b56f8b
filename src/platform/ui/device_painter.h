#pragma once
// The user interface drawn on a render device: sprites from the pass's texture cache,
// texts rendered with SDL2_ttf and kept as textures while they are shown, video pictures
// in streaming textures.
//
// A frame's calls are noted between beginFrame and endFrame and made on the device, in
// their order, at endFrame. A text not rendered before is rendered meanwhile on a thread
// of its own (or at endFrame, when that thread has not begun: see work_ahead.h), so the
// texts of a new screen render side by side, and beside whatever the device draws before
// endFrame (the world) and the pictures made at endFrame: the sprites
// are taken from the texture cache only then, so a screen's first frame starts every
// text before it rasterises its first picture. Only these threads and their fonts are shared:
// each font is used by one thread at a time, and fonts are opened and closed here only.
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/work_ahead.h"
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

  // Starts noting a frame's calls; sprites come from this frame's texture cache.
  void beginFrame(TextureCache& textures);
  // Draws what was noted since beginFrame, then frees texts and pictures not drawn for a while.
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
    WorkAhead<SurfacePtr> rendering;  // a text's glyphs while a thread renders them
  };
  struct Font {
    TTF_Font* font = nullptr;
    std::mutex busy;  // held by whoever renders or measures with it
  };
  // A device call noted for endFrame.
  struct Call {
    enum class Kind { Fill, Part, Sprite, Text } kind = Kind::Fill;
    SDL_Texture* texture = nullptr;  // Part
    std::string sprite;              // Sprite, made at width x height pixels
    int width = 0, height = 0;
    UiRect source, dest;  // Part and Sprite; dest also Fill; dest the text's rectangle
    Color color;
    Cached* letters = nullptr;  // Text, with its rim (none without an outline)
    Cached* rim = nullptr;
    TextAnchor alignment = TextAnchor::UpperLeft;
    int outline = 0;
    float rimAlpha = 0;
  };
  // A font of its own for each outline width: SDL_ttf drops a font's glyphs whenever its
  // outline is set, so one font switched between letters and rims would render every glyph
  // again for each text.
  Font* font(const std::string& file, int pixelSize, int outline = 0);
  void drawPart(SDL_Texture* texture, const UiRect& source, const UiRect& dest, Color color);
  void notePart(SDL_Texture* texture, const UiRect& source, const UiRect& dest, Color color);
  void play(const Call& call);
  // The texture of a text, made once its glyphs are rendered; none when they could not be.
  bool finish(Cached& text);

  RenderDevice& device_;
  std::filesystem::path spritesFolder_;
  TextureCache* textures_ = nullptr;
  bool ttfReady_ = false;
  // font file, size, outline width
  std::map<std::tuple<std::string, int, int>, std::unique_ptr<Font>> fonts_;
  // font file, size, wrap width, horizontal alignment, outline, colour (RGB), text
  std::map<std::tuple<std::string, int, int, int, int, std::uint32_t, std::string>, Cached> texts_;
  // The glyphs come in their colour, so drawing them blends without tinting each pixel.
  Cached* renderedText(const TextRun& run, int outline, Color color);
  std::map<const PixelImage*, Cached> pictures_;
  std::map<std::string, Vec2> spriteSizes_;
  std::vector<Call> calls_;
  long frame_ = 0;
};

}  // namespace eng
