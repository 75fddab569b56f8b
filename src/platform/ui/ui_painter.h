#pragma once
// What the user interface needs from a drawing backend. Rectangles are in screen pixels,
// origin at the bottom left, y up; a source rectangle is a part of a picture in fractions
// of its width and height (0,0 its bottom left).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_rect.h"

namespace eng {

// A picture made at run time (a video frame): RGBA bytes, rows from the top. `version`
// changes whenever the pixels do.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint64_t version = 0;
};

struct TextRun {
  std::string text;      // UTF-8; '\n' breaks lines, long lines wrap at the rectangle's width
  std::string fontFile;  // a font file path (see fonts.h)
  int pixelSize = 14;
  Color color = Color::white();
  TextAnchor alignment = TextAnchor::UpperLeft;
  UiRect rect;
  int outlinePixels = 0;  // 0: no outline
  Color outlineColor = Color::clear();
};

class UiPainter {
 public:
  virtual ~UiPainter() = default;
  virtual void fillRect(const UiRect& dest, Color color) = 0;
  // A sprite of assets/sprites/ by name; a missing one is drawn as a plain rectangle.
  virtual void drawSprite(const std::string& sprite, const UiRect& source, const UiRect& dest, Color color) = 0;
  // A sprite's own size in art pixels (100 to a world unit); 0,0 when it has none.
  virtual Vec2 spriteSize(const std::string& sprite) = 0;
  virtual void drawPixels(const PixelImage& image, const UiRect& source, const UiRect& dest, Color color) = 0;
  virtual void drawText(const TextRun& run) = 0;
  // Width and line height of one line of text in pixels.
  virtual Vec2 measureText(const std::string& fontFile, int pixelSize, const std::string& text) = 0;
};

}  // namespace eng
