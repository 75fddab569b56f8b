// Large pictures made ahead on threads of their own (a screen's first frame) are the very
// pictures made when asked for, whether rasterised or read from the stored pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/headless_driver.h"
#include "platform/render/render_device.h"
#include "platform/render/texture_cache.h"
#include "support/quiet_config.h"
#include "support/screen_bytes.h"
#include "support/temp_dir.h"

namespace {

constexpr int kWidth = 640, kHeight = 400;

// The picture as drawn on black over the whole device.
std::vector<unsigned char> drawnPicture(eng::RenderDevice& device, eng::TextureCache& textures,
                                        const std::string& sprite, int width, int height, bool ahead) {
  device.clear({0, 0, 0, 1});
  if (ahead) textures.makeAhead(sprite, width, height);
  SDL_Texture* texture = textures.sprite(sprite, width, height);
  if (texture) device.drawTexture(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {1, 1, 1, 1});
  textures.endFrame();
  return testing_support::screenBytes(device);
}

TEST(PicturesMadeAhead, AreThePicturesMadeWhenAskedFor) {
  eng::HeadlessDriver driver{testing_support::quietConfig()};
  const std::filesystem::path sprites = std::filesystem::path(BRINDLE_TEST_FIXTURES) / "sprites";
  eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(kWidth, kHeight);
  ASSERT_TRUE(made) << made.message();
  auto device = std::move(made).value();
  struct Case {
    const char* sprite;
    int width, height;
  } cases[] = {{"frame", 640, 400}, {"red_blue", 300, 300}, {"frame", 257, 390}, {"red", 600, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    testing_support::TempDir stored;
    eng::TextureCache asked(*device, sprites);
    const std::vector<unsigned char> expected = drawnPicture(*device, asked, c.sprite, c.width, c.height, false);
    long lit = 0;
    for (std::size_t i = 0; i + 3 < expected.size(); i += 4) lit += expected[i] + expected[i + 2] > 200;
    EXPECT_GT(lit, c.width * c.height / 2);
    // Made ahead: rasterised, then (a later start) read from the stored pictures.
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start == 0 ? "rasterised" : "stored");
      eng::TextureCache ahead(*device, sprites, stored.path());
      EXPECT_TRUE(drawnPicture(*device, ahead, c.sprite, c.width, c.height, true) == expected);
    }
    EXPECT_FALSE(std::filesystem::is_empty(stored.path()));
  }
}

TEST(PicturesMadeAhead, APictureMadeAheadButNotAskedForIsDroppedAndAMissingOneToldOnce) {
  eng::HeadlessDriver driver{testing_support::quietConfig()};
  eng::Result<std::unique_ptr<eng::RenderDevice>> made = eng::RenderDevice::createOffscreen(kWidth, kHeight);
  ASSERT_TRUE(made) << made.message();
  auto device = std::move(made).value();
  eng::TextureCache textures(*device, std::filesystem::path(BRINDLE_TEST_FIXTURES) / "sprites");
  textures.makeAhead("frame", 500, 300);
  textures.makeAhead("no_such_picture", 500, 300);
  textures.endFrame();
  EXPECT_EQ(textures.size(), 0u);
  EXPECT_EQ(textures.sprite("no_such_picture", 500, 300), nullptr);
  textures.makeAhead("no_such_picture", 500, 300);
  EXPECT_EQ(textures.sprite("no_such_picture", 500, 300), nullptr);
  int lines = 0;
  for (const std::string& line : driver.engine().log().lines())
    lines += line == "Sprite not found: \"no_such_picture\"";
  EXPECT_EQ(lines, 1);
  // Asked for in a later frame, it is made then, as if never made ahead.
  EXPECT_NE(textures.sprite("frame", 500, 300), nullptr);
  EXPECT_EQ(textures.size(), 1u);
}

}  // namespace
