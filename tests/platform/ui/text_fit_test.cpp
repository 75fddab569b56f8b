// One line of text cut to a width with "…": what fits stays whole, a cut falls between
// characters (never inside a UTF-8 sequence), control characters show as spaces, and a
// very long text is measured only as far as could fit.
#include "platform/ui/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ui/input_field.h"

namespace {

// Every character 10 pixels wide at size 20; notes the longest text measured.
class FixedWidthPainter : public eng::UiPainter {
 public:
  std::size_t longest = 0;
  void fillRect(const eng::UiRect&, eng::Color) override {}
  void drawSprite(const std::string&, const eng::UiRect&, const eng::UiRect&, eng::Color) override {}
  eng::Vec2 spriteSize(const std::string&) override { return {}; }
  void drawPixels(const eng::PixelImage&, const eng::UiRect&, const eng::UiRect&, eng::Color) override {}
  void drawText(const eng::TextRun&) override {}
  eng::Vec2 measureText(const std::string&, int pixelSize, const std::string& text) override {
    longest = std::max(longest, text.size());
    return {static_cast<float>(eng::utf8Length(text) * pixelSize / 2), static_cast<float>(pixelSize)};
  }
};

TEST(TextFit, CutsBetweenCharactersWithAnEllipsisOnlyWhenTooWide) {
  struct Case {
    std::string text;
    float width;
    std::string shown;
    int characters;
    bool cut;
  };
  const std::string e = "\xE2\x80\xA6";
  for (const Case& c :
       {Case{"Ann", 30, "Ann", 3, false}, Case{"Annabel", 50, "Anna" + e, 4, true},
        Case{"Ann\tLee\nX", 200, "Ann Lee X", 9, false}, Case{"Ann Lee", 50, "Ann" + e, 4, true},
        Case{"J\xC3\xB6rgen", 40, "J\xC3\xB6r" + e, 3, true}, Case{"Bo", 5, e, 0, true}, Case{"", 50, "", 0, false}}) {
    FixedWidthPainter painter;
    const eng::FittedLine line = eng::fitOneLine(painter, "font", 20, c.text, c.width);
    EXPECT_EQ(line.shown, c.shown) << c.text;
    EXPECT_EQ(line.characters, c.characters) << c.text;
    EXPECT_EQ(line.cut, c.cut) << c.text;
  }
}

TEST(TextFit, AHugeTextIsMeasuredOnlyAsFarAsCouldFit) {
  FixedWidthPainter painter;
  const eng::FittedLine line = eng::fitOneLine(painter, "font", 20, std::string(60000, 'W'), 200);
  EXPECT_TRUE(line.cut);
  EXPECT_EQ(line.characters, 19);
  EXPECT_LT(painter.longest, 100u);
}

}  // namespace
