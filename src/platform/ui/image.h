#pragma once
// A picture on a canvas: a sprite of assets/sprites/ (or a plain rectangle when `sprite`
// is empty, or the current frame of a video player), tinted with `color`.
//
// Types: Simple stretches the picture over the rectangle; Sliced keeps `border` (art
// pixels of the sprite: left, right, top, bottom) unstretched at the corners, as wooden
// panels and buttons need; Filled shows the part `fillAmount` (0 to 1) of it, horizontally
// from the left (`fillOrigin` 0) or right (1), or vertically from the bottom (0) or top (1).
// A panel is an object with a Sliced image of the panel sprite.
#include <array>
#include <string>

#include "platform/core/object.h"
#include "platform/ui/graphic.h"

namespace eng {

class VideoPlayer;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

template <>
struct EnumNames<ImageType> {
  static constexpr bool named = true;
  static constexpr std::array<const char*, 3> names{"Simple", "Sliced", "Filled"};
};

template <>
struct EnumNames<FillMethod> {
  static constexpr bool named = true;
  static constexpr std::array<const char*, 2> names{"Horizontal", "Vertical"};
};

class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  std::array<float, 4> border{0, 0, 0, 0};
  Ref<VideoPlayer> video;

  // Set by a button with a pressed sprite while it is held; never saved.
  std::string controlSprite;

  void draw(UiPainter& painter, const UiRect& dest, float pixelsPerUnit) override;

 private:
  void drawPart(UiPainter& painter, const std::string& picture, const UiRect& source, const UiRect& dest, Color c);
  void drawSliced(UiPainter& painter, const std::string& picture, const UiRect& dest, float pixelsPerUnit, Color c);
};

}  // namespace eng
