/*
 * Draws a picture by cutting it into pairs of source and destination rectangles. `draw` picks the
 * sprite and the cut for the image type, and every piece ends in `drawPart`, which alone decides
 * whether video pixels, a plain rectangle or a sprite is painted. Source rectangles are fractions
 * of the picture, from 0 to 1.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/core/kind_registry.h"
#include "platform/video/video_player.h"

namespace eng {

ENG_KIND(Image) {
  k.field("sprite", &Image::sprite);
  k.field("color", &Image::color);
  k.field("raycastTarget", &Image::raycastTarget);
  k.field("type", &Image::type);
  k.field("fillMethod", &Image::fillMethod);
  k.field("fillOrigin", &Image::fillOrigin);
  k.field("fillAmount", &Image::fillAmount);
  k.field("border", &Image::border);
  k.field("video", &Image::video);
}

void Image::drawPart(UiPainter& painter, const std::string& picture, const UiRect& source, const UiRect& dest,
                     Color c) {
  // Empty pieces are normal: a zero border or a fill amount of 0 produces them.
  if (dest.width <= 0 || dest.height <= 0) return;
  if (VideoPlayer* player = video.get()) {
    // A player without a frame yet draws nothing, rather than falling back to the sprite.
    if (const PixelImage* frame = player->frame()) painter.drawPixels(*frame, source, dest, c);
    return;
  }
  if (picture.empty())
    painter.fillRect(dest, c);
  else
    painter.drawSprite(picture, source, dest, c);
}

void Image::draw(UiPainter& painter, const UiRect& dest, float pixelsPerUnit) {
  const Color c = drawnColor();
  if (c.a <= 0) return;
  const std::string& picture = controlSprite.empty() ? sprite : controlSprite;
  switch (type) {
    case ImageType::Simple:
      drawPart(painter, picture, {0, 0, 1, 1}, dest, c);
      return;
    case ImageType::Sliced:
      // Slicing needs a sprite's size, so a plain rectangle or a video is drawn whole.
      if (picture.empty() || video)
        drawPart(painter, picture, {0, 0, 1, 1}, dest, c);
      else
        drawSliced(painter, picture, dest, pixelsPerUnit, c);
      return;
    case ImageType::Filled: {
      // Source and destination are cut by the same fraction, so the picture is cropped, not
      // squeezed. With 0.25 from the right on a rectangle 200 wide, start is 0.75: the last
      // quarter of the picture lands 150 in, 50 wide.
      float f = clamp01(fillAmount);
      bool fromEnd = fillOrigin == 1;
      if (fillMethod == FillMethod::Horizontal) {
        float start = fromEnd ? 1 - f : 0;
        drawPart(painter, picture, {start, 0, f, 1}, {dest.x + dest.width * start, dest.y, dest.width * f, dest.height},
                 c);
      } else {
        float start = fromEnd ? 1 - f : 0;
        drawPart(painter, picture, {0, start, 1, f},
                 {dest.x, dest.y + dest.height * start, dest.width, dest.height * f}, c);
      }
      return;
    }
  }
}

void Image::drawSliced(UiPainter& painter, const std::string& picture, const UiRect& dest, float pixelsPerUnit,
                       Color c) {
  Vec2 size = painter.spriteSize(picture);
  // The size divides the borders below, so a sprite without one is stretched whole instead.
  if (size.x <= 0 || size.y <= 0) {
    drawPart(painter, picture, {0, 0, 1, 1}, dest, c);
    return;
  }
  // Borders never take more than the rectangle has: they shrink together.
  float left = border[0] * pixelsPerUnit, right = border[1] * pixelsPerUnit;
  float top = border[2] * pixelsPerUnit, bottom = border[3] * pixelsPerUnit;
  // Borders of 30 and 30 on a width of 40 give 40 / 60, so each shrinks to 20 and the middle
  // column vanishes.
  float fitX = left + right > dest.width && left + right > 0 ? dest.width / (left + right) : 1;
  float fitY = top + bottom > dest.height && top + bottom > 0 ? dest.height / (top + bottom) : 1;
  left *= fitX;
  right *= fitX;
  top *= fitY;
  bottom *= fitY;
  // The nine pieces meet on whole pixels, so no row or column of the screen is left between two
  // of them or drawn by both.
  const float dx[4] = {std::round(dest.x), std::round(dest.x + left), std::round(dest.x + dest.width - right),
                       std::round(dest.x + dest.width)};
  const float dy[4] = {std::round(dest.y), std::round(dest.y + bottom), std::round(dest.y + dest.height - top),
                       std::round(dest.y + dest.height)};
  // The source cuts use the unscaled border in art pixels, so a shrunken border still shows its
  // whole art. Rows run from the bottom up, hence `border[3]` comes first in `sy`, as in `dy`.
  const float sx[4] = {0, border[0] / size.x, 1 - border[1] / size.x, 1};
  const float sy[4] = {0, border[3] / size.y, 1 - border[2] / size.y, 1};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      drawPart(painter, picture, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]},
               {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]}, c);
}

}  // namespace eng
