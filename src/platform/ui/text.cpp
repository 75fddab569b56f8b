/*
 * Turns a text's settings in canvas units into a TextRun in screen pixels and hands it to the
 * painter. UserInterface measures the caret position with the same fontFile and pixelSize, so a
 * change to either moves the letters and the caret together.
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
  k.field("raycastTarget", &Text::raycastTarget);
  k.op("SetText", &Text::SetText);
}

const std::string& Text::fontFile() const { return Engine::current().extension<UserInterface>().fonts().resolve(font); }

int Text::pixelSize(float pixelsPerUnit) const {
  // Never below 1, however small the screen: 14 units at 1.5 pixels per unit give 21.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * pixelsPerUnit)));
}

void Text::draw(UiPainter& painter, const UiRect& dest, float pixelsPerUnit) {
  Color c = drawnColor();
  if (text.empty() || c.a <= 0) return;
  const std::string& file = fontFile();
  if (file.empty()) return;
  TextRun run{text, file, pixelSize(pixelsPerUnit), c, alignment, dest};
  if (outlineWidth > 0) {
    run.outlinePixels = std::max(1, static_cast<int>(std::lround(outlineWidth * pixelsPerUnit)));
    // Multiplied by the text's alpha, so the outline fades together with the letters.
    run.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
  }
  painter.drawText(run);
}

}  // namespace eng
