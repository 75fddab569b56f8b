#include "platform/ui/text_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/input_field.h"

namespace eng {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026
// No visible character of the game's fonts advances by less than this share of the font
// size (the narrowest, an apostrophe or a thin space, take about a fifth of it).
constexpr float kNarrowestAdvance = 0.15f;

// The first `characters` characters with control characters as spaces.
std::string oneLine(const std::string& text, int characters) {
  std::string out = text.substr(0, utf8Offset(text, characters));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return out;
}

}  // namespace

FittedLine fitOneLine(UiPainter& painter, const std::string& fontFile, int pixelSize, const std::string& text,
                      float maxWidth) {
  const float narrowest = kNarrowestAdvance * static_cast<float>(std::max(1, pixelSize));
  const int most = static_cast<int>(std::floor(std::max(0.0f, maxWidth) / narrowest)) + 1;
  // Counted only as far as `most` + 1: more than `most` characters cannot fit.
  const bool longer = utf8Offset(text, most + 1) < text.size();
  const int length = longer ? most + 1 : utf8Length(text);
  auto width = [&](const std::string& s) { return painter.measureText(fontFile, pixelSize, s).x; };
  if (length <= most) {
    std::string whole = oneLine(text, length);
    if (width(whole) <= maxWidth) return {whole, length, false};
  }
  // The longest start that fits with the ellipsis after it.
  int fits = 0, tooLong = std::min(length, most) + 1;
  while (tooLong - fits > 1) {
    const int middle = (fits + tooLong) / 2;
    std::string start = oneLine(text, middle);
    while (!start.empty() && start.back() == ' ') start.pop_back();
    if (width(start + kEllipsis) <= maxWidth)
      fits = middle;
    else
      tooLong = middle;
  }
  std::string shown = oneLine(text, fits);
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return {shown + kEllipsis, fits, true};
}

}  // namespace eng
