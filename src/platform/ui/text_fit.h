#pragma once
// One line of text cut to a width: what a name field, a turn label or a ranking row shows
// of a text that may be longer than its place (or hold tabs and line breaks).
#include <string>

#include "platform/ui/ui_painter.h"

namespace eng {

struct FittedLine {
  std::string shown;   // what to draw: one line, ending in "…" when cut
  int characters = 0;  // how many characters of the text it shows before the "…"
  bool cut = false;
};

// The text on one line (control characters drawn as spaces) and, when it is wider than
// `maxWidth` pixels, its longest start that fits with "…" after it. Only as many characters
// as could fit at all are ever measured, so a text of any length costs about the same.
FittedLine fitOneLine(UiPainter& painter, const std::string& fontFile, int pixelSize, const std::string& text,
                      float maxWidth);

}  // namespace eng
