#pragma once
// A text on a canvas: UTF-8, in a font (see fonts.h) of `fontSize` canvas units, coloured,
// placed in its rectangle by `alignment`; long lines wrap at the rectangle's width, or with
// `ellipsis` the text is drawn on one line cut with "…" at the width (a name of any length
// in a place of fixed size); an optional outline of `outlineWidth` canvas units in
// `outlineColor`.
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/ui_rect.h"

namespace eng {

class Text : public Graphic {
 public:
  std::string text;
  std::string font = "Arial.ttf";
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // A rim round the letters (wooden panels' light text has a dark one); 0: none.
  float outlineWidth = 0;
  Color outlineColor{0.29f, 0.18f, 0.10f, 1};
  bool ellipsis = false;

  void setText(std::string value) { text = std::move(value); }

  // The font file this text is drawn with.
  const std::string& fontFile() const;
  int pixelSize(float pixelsPerUnit) const;
  void draw(UiPainter& painter, const UiRect& dest, float pixelsPerUnit) override;

  // With `ellipsis`: the line the last draw showed (none before the first).
  const FittedLine& lastFit() const { return fit_; }

 private:
  // What the fit was made for, so a text that stays the same is measured once.
  struct FitKey {
    std::string text, font;
    int pixels = 0;
    float width = -1;
  };
  FitKey fitFor_;
  FittedLine fit_;
  float fitWidth_ = 0;
};

}  // namespace eng
