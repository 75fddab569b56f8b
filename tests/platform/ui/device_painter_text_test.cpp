// Texts drawn by the device painter: whatever was drawn before (letters, rims of other
// widths, other sizes of the same font), a text comes out pixel for pixel as it does drawn
// first by a painter of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/ui/device_painter.h"
#include "platform/ui/fonts.h"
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
  eng::SurfacePtr pixels = device.readPixels();
  std::vector<unsigned char> bytes;
  for (int y = 0; y < pixels->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(pixels->pixels) + y * pixels->pitch;
    bytes.insert(bytes.end(), row, row + pixels->w * 4);
  }
  return bytes;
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
  std::string error;
  auto device = eng::RenderDevice::createOffscreen(kWidth, kHeight, error);
  ASSERT_NE(device, nullptr) << error;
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

}  // namespace
