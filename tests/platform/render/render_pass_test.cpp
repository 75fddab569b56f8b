/*
 * Checks the pass that draws a frame and the texture cache it owns. The first tests step the
 * engine, read the offscreen picture back and count pixels to see what was drawn and in which
 * order. The later ones ask the texture cache for pictures directly and call endFrame()
 * themselves, which stands for the frames passing.
 */
#include "platform/render/render_pass.h"

#include <set>
#include <utility>

#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_cache.h"
#include "render_test_support.h"

namespace {

using render_test::PictureTest;

class RenderPassPicture : public PictureTest {};

TEST_F(RenderPassPicture, OverlaysDrawAfterTheWorldInYUpScreenPixels) {
  auto* sprite = engine.createObject("World")->addComponent<eng::SpriteRenderer>();
  sprite->size = {20, 10};  // the whole screen, white
  std::vector<std::string> order;
  pass->addOverlay([&](eng::RenderDevice& d, eng::TextureCache&) {
    order.push_back("first");
    // Ten wide and twenty high from the origin. Both counts below give 200, so all the red lies in
    // the lower left corner; with y pointing down it would be at the top.
    d.fillRect({0, 0, 10, 20}, {1, 0, 0, 1});  // bottom-left corner
  });
  pass->addOverlay([&](eng::RenderDevice&, eng::TextureCache&) { order.push_back("second"); });
  auto picture = frame();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(count(*picture, isRed), 10 * 20);
  EXPECT_EQ(count(*picture, isRed, 0, 0, 10, 20), 10 * 20);
  // Overlays leave no entry in the draw order; the one entry is the sprite.
  EXPECT_EQ(pass->lastDrawOrder().size(), 1u);
}

TEST_F(RenderPassPicture, WithoutACameraOnlyTheOverlaysAreDrawn) {
  engine.destroy(&camera->gameObject());
  auto* sprite = engine.createObject("World")->addComponent<eng::SpriteRenderer>();
  sprite->size = {20, 10};
  int overlays = 0;
  pass->addOverlay([&](eng::RenderDevice&, eng::TextureCache&) { ++overlays; });
  // One step here and another inside frame() make the two overlay calls expected below.
  driver.step();
  auto picture = frame();
  // The white sprite would cover the whole screen, so an all black picture shows that it was not
  // drawn.
  EXPECT_EQ(count(*picture, isBlack), 200 * 100);
  EXPECT_EQ(overlays, 2);
}

TEST_F(RenderPassPicture, PicturesAreMadeAtExactlyTheirDrawnSize) {
  eng::TextureCache& pictures = pass->textures();
  auto sizeOf = [](SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return std::pair{w, h};
  };
  // A square SVG stretched twice as tall as wide, and an 8 x 8 PNG drawn larger.
  for (int drawn : {7, 50, 333, 1000})
    EXPECT_EQ(sizeOf(pictures.sprite("red", drawn, drawn * 2)), (std::pair{drawn, drawn * 2}));
  // The PNG too is scaled to the asked size when its texture is made.
  EXPECT_EQ(sizeOf(pictures.sprite("green", 300, 300)), (std::pair{300, 300}));
  // Every sprite of one picture and size shares one texture.
  EXPECT_EQ(pictures.sprite("red", 50, 100), pictures.sprite("red", 50, 100));
}

TEST_F(RenderPassPicture, AGrowingPictureSharesSteppedSizesUntilItHoldsStill) {
  eng::TextureCache& pictures = pass->textures();
  pictures.sprite("red", 100, 100);
  std::set<SDL_Texture*> whileGrowing;
  for (int size = 101; size <= 104; ++size) {
    // Ends the frame before each new size, so the cache sees the picture grow from frame to frame.
    pictures.endFrame();
    whileGrowing.insert(pictures.sprite("red", size, size));
  }
  EXPECT_EQ(whileGrowing.size(), 1u) << "sizes 101 to 104 share one stepped picture";
  SDL_Texture* stepped = *whileGrowing.begin();
  int w = 0;
  SDL_QueryTexture(stepped, nullptr, nullptr, &w, nullptr);
  EXPECT_GE(w, 104);
  // The shared picture may be up to about nine percent too large: 104 * 1.09 + 1 gives at most 114
  // pixels.
  EXPECT_LE(w, 104 * 1.09 + 1);
  // Twenty frames without a new size count as holding still, after which the exact 104 pixels are
  // made.
  for (int frame = 0; frame < 20; ++frame) pictures.endFrame();
  SDL_Texture* still = pictures.sprite("red", 104, 104);
  EXPECT_NE(still, stepped);
  SDL_QueryTexture(still, nullptr, nullptr, &w, nullptr);
  EXPECT_EQ(w, 104);
}

TEST_F(RenderPassPicture, ANewSceneFreesThePicturesOnlyTheOldOneDrew) {
  eng::TextureCache& pictures = pass->textures();
  pictures.sprite("red", 40, 40);
  pictures.sprite("green", 40, 40);
  pictures.endFrame();
  // Red and green were both used in the frame before, but green alone is asked for in this one, so
  // keepOnlyThisFrame() frees red and leaves 1600 pixels.
  pictures.sprite("green", 40, 40);
  pictures.keepOnlyThisFrame();
  EXPECT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures.pixelCount(), 40u * 40u);
}

}  // namespace
