/*
 * Checks which file a font name resolves to and what text components leave on the screen. The font
 * tests ask eng::FontFiles for paths directly. The picture tests build a canvas and a label in a
 * headless engine, switch on offscreen drawing, step a frame and count the pixels of one strong
 * colour in the picture read back. A component changed after a step shows up only once another
 * step has run, so each change is followed by one before the pixels are counted again.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui_test_support.h"

namespace {

TEST(Fonts, TheBuiltInFontIsLiberationSansAndTheTreeFontIsCabinSketch) {
  eng::FontFiles fonts(BRINDLE_TEST_FIXTURES);
  EXPECT_EQ(std::filesystem::path(fonts.resolve("Arial.ttf")).filename(), "LiberationSans-Regular.ttf");
  EXPECT_EQ(std::filesystem::path(fonts.resolve(eng::kTreeFont)).filename(), "CabinSketch-Bold.ttf");
}

TEST(Fonts, AnUnknownFontFallsBackToTheBuiltInOneWithOneLine) {
  // The font files are given no engine, yet their message is looked for in this engine's log, so
  // the driver has to exist before the first resolve.
  eng::HeadlessDriver driver{ui_test::quietConfig()};
  eng::FontFiles fonts(BRINDLE_TEST_FIXTURES);
  EXPECT_EQ(fonts.resolve("NoSuchFont.ttf"), fonts.resolve("Arial.ttf"));
  // Asks again for the same unknown name: the count below stays at 1 only if the message is not
  // repeated.
  fonts.resolve("NoSuchFont.ttf");
  int lines = 0;
  for (const auto& line : driver.engine().log().lines())
    lines += line == "Font \"NoSuchFont.ttf\" not found; using Arial.ttf";
  EXPECT_EQ(lines, 1);
}

// The TEST_P case runs once per font listed at the end of the file. The TEST_F cases share the
// fixture but run once, without a parameter, so they must not call GetParam().
class TextPicture : public ui_test::UiScene, public ::testing::WithParamInterface<const char*> {};

// A red text in the middle of a black screen: its pixels stay inside its rectangle, and a
// right-aligned copy puts them at the right end.
TEST_P(TextPicture, ATextIsDrawnInItsFontInsideItsRectangleAtItsAlignment) {
  auto* canvas = engine().createObject("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* label = engine().createObject("Label", canvas);
  auto* rect = label->addComponent<eng::RectTransform>();
  rect->sizeDelta = {600, 100};
  auto* text = label->addComponent<eng::Text>();
  text->text = "Brindle";
  text->font = GetParam();
  text->fontSize = 60;
  text->color = {1, 0, 0, 1};
  text->alignment = eng::TextAnchor::MiddleLeft;
  startDrawing();
  driver.step();

  auto reddish = [](const SDL_Surface& s, int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        SDL_Color c = eng::pixelAt(s, x, y);
        // Edge pixels of the letters blend red with black, so a pixel counts from a little over
        // half red upwards.
        n += c.r > 128 && c.g < 60 && c.b < 60;
      }
    return n;
  };
  auto pic = picture();
  // The rectangle: 600 x 100 about (640, 360).
  EXPECT_GT(reddish(*pic, 340, 640, 310, 410), 300);
  // Holds only while the word is narrower than 300 pixels, half the rectangle; a longer text or a
  // larger font size would reach into the other half.
  EXPECT_EQ(reddish(*pic, 640, 940, 310, 410), 0);
  EXPECT_EQ(reddish(*pic, 0, 1280, 0, 300) + reddish(*pic, 0, 1280, 420, 720), 0);

  text->alignment = eng::TextAnchor::MiddleRight;
  driver.step();
  pic = picture();
  EXPECT_EQ(reddish(*pic, 340, 640, 310, 410), 0);
  EXPECT_GT(reddish(*pic, 640, 940, 310, 410), 300);
}

TEST_F(TextPicture, AnOutlineRimsTheLettersInItsOwnColour) {
  auto* canvas = engine().createObject("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* label = engine().createObject("Label", canvas);
  label->addComponent<eng::RectTransform>()->sizeDelta = {600, 100};
  auto* text = label->addComponent<eng::Text>();
  text->text = "Brindle";
  text->fontSize = 60;
  text->color = {1, 0, 0, 1};
  text->alignment = eng::TextAnchor::MiddleCenter;
  startDrawing();
  // Reads a fresh picture at each call. The searched area is the 600 x 100 rectangle widened by 10
  // pixels on every side, which leaves room for a 3 pixel rim outside it.
  auto greenish = [&] {
    auto pic = picture();
    int n = 0;
    for (int y = 300; y < 420; ++y)
      for (int x = 330; x < 950; ++x) {
        SDL_Color c = eng::pixelAt(*pic, x, y);
        n += c.g > 128 && c.r < 60 && c.b < 60;
      }
    return n;
  };
  driver.step();
  EXPECT_EQ(greenish(), 0);
  text->outlineWidth = 3;
  text->outlineColor = {0, 1, 0, 1};
  driver.step();
  EXPECT_GT(greenish(), 300);
}

// The interface is laid out before the world is drawn (its new texts render meanwhile), yet it
// lands on top of the world: a red world under a blue panel with a new green text.
TEST_F(TextPicture, TheInterfaceAndItsNewTextsAreDrawnOverTheWorld) {
  auto* camera = engine().createObject("Camera")->addComponent<eng::Camera>();
  camera->transform().setPosition({0, 0, -10});
  auto* world = engine().createObject("World")->addComponent<eng::SpriteRenderer>();
  world->sprite = "red";
  world->size = {18, 10};  // the whole screen
  auto* canvas = engine().createObject("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* panel = engine().createObject("Panel", canvas);
  panel->addComponent<eng::RectTransform>()->sizeDelta = {600, 200};
  panel->addComponent<eng::Image>()->color = {0, 0, 1, 1};
  auto* label = engine().createObject("Label", panel);
  label->addComponent<eng::RectTransform>()->sizeDelta = {600, 200};
  auto* text = label->addComponent<eng::Text>();
  text->text = "Brindle";
  text->fontSize = 80;
  text->color = {0, 1, 0, 1};
  text->alignment = eng::TextAnchor::MiddleCenter;
  startDrawing();
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame == 0 ? "the text's first frame" : "a later frame");
    if (frame == 1) text->text = "Brindle!";  // new again: rendered in that frame
    driver.step();
    auto pic = picture();
    int red = 0, blue = 0, green = 0;
    for (int y = 260; y < 460; ++y)
      for (int x = 340; x < 940; ++x) {
        SDL_Color c = eng::pixelAt(*pic, x, y);
        red += c.r > 200 && c.g < 60 && c.b < 60;
        blue += c.b > 200 && c.r < 60 && c.g < 60;
        green += c.g > 200 && c.r < 60 && c.b < 60;
      }
    // The area counted is exactly the panel's: 600 x 200 about (640, 360) is x 340 to 940 and y
    // 260 to 460. A single red pixel therefore means that the world shows through.
    EXPECT_EQ(red, 0);
    // At least half of the 120000 pixels must be blue; the letters and their blended edges may
    // take the rest.
    EXPECT_GT(blue, 600 * 200 / 2);
    EXPECT_GT(green, 500);
    EXPECT_TRUE(eng::pixelAt(*pic, 100, 100).r > 200) << "the world around the panel";
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextPicture, ::testing::Values("Arial.ttf", "CabinSketch-Bold.ttf"));

}  // namespace
