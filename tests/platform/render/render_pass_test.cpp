#include "platform/render/render_pass.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

namespace {

using render_test::PictureTest;

class RenderPassPicture : public PictureTest {};

TEST_F(RenderPassPicture, OverlaysDrawAfterTheWorldInYUpScreenPixels) {
  auto* sprite = engine.createObject("World")->AddComponent<eng::SpriteRenderer>();
  sprite->size = {20, 10};  // the whole screen, white
  std::vector<std::string> order;
  pass->addOverlay([&](eng::RenderDevice& d, eng::TextureCache&) {
    order.push_back("first");
    d.fillRect({0, 0, 10, 20}, {1, 0, 0, 1});  // bottom-left corner
  });
  pass->addOverlay([&](eng::RenderDevice&, eng::TextureCache&) { order.push_back("second"); });
  auto picture = frame();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(count(*picture, isRed), 10 * 20);
  EXPECT_EQ(count(*picture, isRed, 0, 0, 10, 20), 10 * 20);
  EXPECT_EQ(pass->lastDrawOrder().size(), 1u);
}

TEST_F(RenderPassPicture, WithoutACameraOnlyTheOverlaysAreDrawn) {
  engine.destroy(&camera->gameObject());
  auto* sprite = engine.createObject("World")->AddComponent<eng::SpriteRenderer>();
  sprite->size = {20, 10};
  int overlays = 0;
  pass->addOverlay([&](eng::RenderDevice&, eng::TextureCache&) { ++overlays; });
  driver.step();
  auto picture = frame();
  EXPECT_EQ(count(*picture, isBlack), 200 * 100);
  EXPECT_EQ(overlays, 2);
}

TEST_F(RenderPassPicture, SvgPicturesAreRasterisedAtAboutTheirDrawnSizeAndPngsAtTheirOwn) {
  eng::TextureCache& pictures = pass->textures();
  for (int drawn : {7, 50, 333, 1000}) {
    int w = 0, h = 0;
    SDL_QueryTexture(pictures.sprite("red", drawn, drawn * 2), nullptr, nullptr, &w, &h);
    // A square picture drawn twice as tall as wide is rasterised to cover the taller side.
    EXPECT_GE(w, drawn * 2);
    EXPECT_GE(h, drawn * 2);
    EXPECT_LE(std::max(w, h), drawn * 2.2 + 1);
  }
  int w = 0, h = 0;
  SDL_QueryTexture(pictures.sprite("green", 300, 300), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 8);
  // Sizes close together share one picture, so a growing sprite is not rasterised anew each frame.
  EXPECT_EQ(pictures.sprite("red", 100, 100), pictures.sprite("red", 103, 103));
}

}  // namespace
