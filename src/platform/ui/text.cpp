/*
 * Turns a text component into one `TextRun` in screen pixels and hands it to the painter. Without
 * `ellipsis` the full text goes in as it is; with it, the line is first fitted to the width, and
 * the fit is kept between draws because measuring is repeated work.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/kind_registry.h"
#include "platform/ui/user_interface.h"

namespace eng {

ENG_KIND(Text) {
  k.field("text", &Text::text);
  k.field("font", &Text::font);
  k.field("fontSize", &Text::fontSize);
  k.field("color", &Text::color);
  k.field("alignment", &Text::alignment);
  k.field("outlineWidth", &Text::outlineWidth);
  k.field("outlineColor", &Text::outlineColor);
  k.field("ellipsis", &Text::ellipsis);
  k.field("raycastTarget", &Text::raycastTarget);
  k.op("SetText", &Text::setText);
}

const std::string& Text::fontFile() const { return Engine::current().extension<UserInterface>().fonts().resolve(font); }

int Text::pixelSize(float pixelsPerUnit) const {
  // Rounds to whole pixels, at least 1: size 14 at 1.5 pixels per unit gives 21.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
}

void Text::draw(UiPainter& painter, const UiRect& dest, float pixelsPerUnit) {
  Color c = drawnColor();
  if (text.empty() || c.a <= 0) return;
  const std::string& file = fontFile();
  if (file.empty()) return;
  const int pixels = pixelSize(pixelsPerUnit);
  TextRun run{std::string(), file, pixels, c, alignment, dest};
  if (!ellipsis) run.text = text;
  if (outlineWidth > 0) {
    run.outlinePixels = std::max(1, static_cast<int>(std::lround(outlineWidth * pixelsPerUnit)));
    // The rim's alpha is multiplied by the text's, so both fade together.
    run.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
  }
  if (ellipsis) {
    if (fitFor_.text != text || fitFor_.font != file || fitFor_.pixels != pixels || fitFor_.width != dest.width) {
      // The rim is drawn round the letters, so the letters fit inside it.
      fit_ = fitOneLine(painter, file, pixels, text, dest.width - static_cast<float>(2 * run.outlinePixels));
      fitFor_ = {text, file, pixels, dest.width};
      fitWidth_ = painter.measureText(file, pixels, fit_.shown).x;
    }
    run.text = fit_.shown;
    // The line never wraps, its rim neither (an "…" alone may be wider than a tiny place):
    // the run's width only places it.
    run.rect.width = std::max(dest.width, fitWidth_ + static_cast<float>(2 * run.outlinePixels + 2));
    // Moves the widened run so that its alignment point stays put. With a place 10 wide, a line of
    // 14 and a rim of 1, the run is 18 wide; a share of 0.5 shifts it 4 to the left.
    run.rect.x = dest.x - (run.rect.width - dest.width) * horizontalShare(alignment);
  }
  painter.drawText(run);
}

}  // namespace eng
