// Texts drawn by the device painter: whatever was drawn before (letters, rims of other
// widths, other sizes of the same font), a text comes out pixel for pixel as it does drawn
// first by a painter of its own; and a frame's calls reach the device only at its end, in
// their order (sprites and fills included), however long their texts take to render.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/device_painter.h"
#include "platform/ui/fonts.h"
#include "support/screen_bytes.h"
#include "ui_test_support.h"

namespace {

constexpr int kWidth = 400, kHeight = 120;

eng::TextRun runOf(const std::string& font, const std::string& text, int size, int outline) {
  eng::TextRun run;
  run.text = text;
  run.fontFile = font;
  run.pixelSize = size;
  run.color = {1, 0.8f, 0.2f, 1};
  run.alignment = eng::TextAnchor::MiddleCenter;
  run.rect = {0, 0, kWidth, kHeight};
  run.outlinePixels = outline;
  run.outlineColor = {0.3f, 0.2f, 0.1f, 1};
  return run;
}

// The picture of one text drawn on black; the painter is kept for the next text.
std::vector<unsigned char> drawn(eng::RenderDevice& device, eng::DevicePainter& painter, const eng::TextRun& run) {
  device.clear({0, 0, 0, 1});
  painter.drawText(run);
  painter.endFrame();
  return testing_support::screenBytes(device);
}

int litPixels(const std::vector<unsigned char>& rgba) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i] + rgba[i + 1] + rgba[i + 2] > 60;
  return n;
}

TEST(PainterTexts, EachTextHasTheSamePixelsWhateverLettersAndRimsWereDrawnBefore) {
  eng::HeadlessDriver driver{ui_test::quietConfig()};
  eng::FontFiles fonts(BRINDLE_TEST_FIXTURES);
  const std::string tree = fonts.resolve(eng::kTreeFont);
  const std::string plain = fonts.resolve(eng::kBuiltinFont);
  ASSERT_FALSE(tree.empty());
  // Shared letters in both fonts, at two sizes, with rims of two widths in between.
  const std::vector<eng::TextRun> runs{
      runOf(tree, "Brindle", 60, 4), runOf(tree, "Bird", 60, 0),   runOf(tree, "Bird", 60, 2),
      runOf(tree, "Bird", 60, 4),    runOf(tree, "Brine", 60, 0),  runOf(tree, "Bride", 40, 2),
      runOf(plain, "Bride", 40, 0),  runOf(plain, "Bride", 40, 2), runOf(tree, "Rind", 40, 0),
  };
  eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(kWidth, kHeight);
  ASSERT_TRUE(made) << made.message();
  auto device = std::move(made).value();
  eng::DevicePainter shared(*device, BRINDLE_TEST_FIXTURES);
  std::vector<std::vector<unsigned char>> inTurn;
  for (const eng::TextRun& run : runs) inTurn.push_back(drawn(*device, shared, run));
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(runs[i].text + " size " + std::to_string(runs[i].pixelSize) + " rim " +
                 std::to_string(runs[i].outlinePixels));
    eng::DevicePainter own(*device, BRINDLE_TEST_FIXTURES);
    std::vector<unsigned char> alone = drawn(*device, own, runs[i]);
    EXPECT_GT(litPixels(alone), 200);
    EXPECT_TRUE(inTurn[i] == alone);
  }
  // The letters alone and with rims of two widths: three pictures, the wider rim the larger.
  EXPECT_LT(litPixels(inTurn[1]), litPixels(inTurn[2]));
  EXPECT_LT(litPixels(inTurn[2]), litPixels(inTurn[3]));
}

TEST(PainterTexts, AFramesCallsReachTheDeviceAtItsEndInTheirOrder) {
  eng::HeadlessDriver driver{ui_test::quietConfig()};
  eng::FontFiles fonts(BRINDLE_TEST_FIXTURES);
  eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(kWidth, kHeight);
  ASSERT_TRUE(made) << made.message();
  auto device = std::move(made).value();
  eng::TextureCache textures(*device, std::filesystem::path(BRINDLE_TEST_FIXTURES) / "sprites");
  eng::DevicePainter painter(*device, BRINDLE_TEST_FIXTURES);
  const eng::UiRect left{0, 0, kWidth / 2.0f, kHeight};
  // Pixels of the left half: blue or red ones (the fill's, the sprite's), and the text's.
  auto leftHalf = [&](int& covered, int& text) {
    eng::SurfacePtr pixels = device->readPixels();
    covered = text = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth / 2; ++x) {
        SDL_Color c = eng::pixelAt(*pixels, x, y);
        bool isBlue = c.b > 200 && c.r < 30 && c.g<30, isRed = c.r> 200 && c.g < 30 && c.b < 30;
        bool isBlack = c.r + c.g + c.b < 30;
        covered += isBlue || isRed;
        text += !isBlue && !isRed && !isBlack;
      }
  };
  // Each row: the calls of one frame, a text ("t", new in that frame, so still rendering
  // when the next call comes), a blue fill of the left half ("f") or a red sprite over it ("s").
  struct Case {
    const char* calls;
    bool textShows;
  } cases[] = {{"ft", true}, {"tf", false}, {"ftf", false}, {"t", true}, {"st", true}, {"ts", false}, {"tsft", true}};
  int frame = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    device->clear({0, 0, 0, 1});
    painter.beginFrame(textures);
    for (const char* call = c.calls; *call; ++call) {
      if (*call == 'f')
        painter.fillRect(left, {0, 0, 1, 1});
      else if (*call == 's')
        painter.drawSprite("red", {0, 0, 1, 1}, left, {1, 1, 1, 1});
      else
        painter.drawText(runOf(fonts.resolve(eng::kTreeFont), "Brindle " + std::to_string(++frame), 60, 4));
    }
    int covered = 0, text = 0;
    leftHalf(covered, text);
    EXPECT_EQ(covered + text, 0) << "nothing is drawn before the frame's end";
    painter.endFrame();
    leftHalf(covered, text);
    if (c.textShows) {
      EXPECT_GT(text, 200);
    } else {
      EXPECT_EQ(text, 0);
      EXPECT_EQ(covered, kWidth / 2 * kHeight);
    }
  }
}

}  // namespace
