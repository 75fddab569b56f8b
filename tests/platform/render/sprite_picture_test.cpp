/*
 * Checks sprites by reading back the pixels they leave on a screen of 200 x 100, at 10 pixels a
 * unit with the camera's centre at (100, 50). The tests place sprites with addSprite(), draw with
 * frame(), then count pixels or look at one. Where a case loop draws several scenes in one test,
 * it destroys its sprites at the end of each round, since the engine and its objects last for the
 * whole test. Log lines are checked after two frames, to show that a fault is said once and not on
 * each frame.
 */
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "render_test_support.h"
#include "support/temp_dir.h"

namespace {

using render_test::PictureTest;

class SpritePicture : public PictureTest {
 protected:
  // Makes a new object on each call, so the order of the calls is the scene order. The name shows
  // in no picture; an empty picture name gives a plain white rectangle.
  eng::SpriteRenderer* addSprite(const char* name, eng::Vec3 at, eng::Vec2 size, const char* picture = "red") {
    auto* sprite = engine.createObject(name)->addComponent<eng::SpriteRenderer>();
    sprite->transform().setPosition(at);
    sprite->size = size;
    sprite->sprite = picture;
    return sprite;
  }
};

TEST_F(SpritePicture, ARedSpriteLandsWhereTheCameraSays) {
  // The sprite is then 2 units right of the camera and 2 below it: 100 + 20 = 120 and 50 - 20 =
  // 30.
  camera->transform().setPosition({2, 1, -10});
  addSprite("Red", {4, -1}, {2, 2});
  eng::Vec3 center = camera->worldToScreenPoint({4, -1, 0});
  // 10 pixels a unit: the 2-unit sprite covers 20 x 20 pixels around its screen point.
  ASSERT_EQ(center.x, 120);
  ASSERT_EQ(center.y, 30);
  auto picture = frame();
  int cx = static_cast<int>(center.x), cy = static_cast<int>(center.y);
  EXPECT_EQ(count(*picture, isRed, cx - 9, cy - 9, cx + 9, cy + 9), 18 * 18);
  // Exactly 400 red pixels on the whole screen, so nothing spills outside the square.
  EXPECT_EQ(count(*picture, isRed), 20 * 20);
  // Twelve pixels from the centre is two past the edge, which lies ten away.
  EXPECT_TRUE(isBlack(eng::pixelAt(*picture, cx - 12, cy)));
  EXPECT_TRUE(isBlack(eng::pixelAt(*picture, cx, cy + 12)));
}

TEST_F(SpritePicture, FlipsMirrorThePictureAndObjectRotationTurnsIt) {
  struct Case {
    bool flipX;
    float rotation;
    bool redOnTheLeft;
    bool redAtTheTop;
  };
  // red_blue.svg is red on its left half.
  for (Case c : {Case{false, 0, true, false}, Case{true, 0, false, false}, Case{false, 180, false, false},
                 Case{false, 90, false, false}}) {
    // A square picture keeps its outline under each of these turns, so the same boxes serve every
    // case.
    auto* sprite = addSprite("Half", {0, 0}, {4, 4}, "red_blue");
    sprite->flipX = c.flipX;
    sprite->transform().setRotation(c.rotation);
    auto picture = frame();
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " rotation " << c.rotation);
    // The square covers x 80..120, y 30..70.
    bool leftRed = count(*picture, isRed, 82, 45, 98, 55) == 16 * 10;
    // The boxes keep two pixels clear of the middle line at x = 100, where red meets blue, and of
    // the outer edge.
    bool rightRed = count(*picture, isRed, 102, 45, 118, 55) == 16 * 10;
    bool bottomRed = count(*picture, isRed, 95, 32, 105, 48) == 10 * 16;
    if (c.rotation == 90) {
      // Turned anticlockwise, the red left half lies at the bottom.
      EXPECT_TRUE(bottomRed);
    } else {
      EXPECT_EQ(leftRed, c.redOnTheLeft);
      // Flipping and a half turn both move red to the right, so exactly one side must be red.
      EXPECT_EQ(rightRed, !c.redOnTheLeft);
    }
    // Left in place, this sprite would lie under or over the next case's.
    engine.destroy(&sprite->gameObject());
  }
}

TEST_F(SpritePicture, HigherSortingOrderDrawsOnTopThenNearerDepthThenSceneOrder) {
  struct Case {
    int redOrder, greenOrder;
    float redZ, greenZ;
    bool redFirstInScene;
    bool redOnTop;
  };
  // The cases go from the strongest rule to the weakest. Order 1 beats order 0 although red came
  // first in the scene. With equal orders, z = -1 is nearer the camera at z = -10 and wins, and z
  // = 5 loses. With all equal, the sprite made later lies on top.
  for (Case c : {Case{1, 0, 0, 0, true, true}, Case{0, 1, 0, 0, false, false}, Case{0, 0, -1, 0, true, true},
                 Case{0, 0, 5, 0, false, false}, Case{0, 0, 0, 0, true, false}, Case{0, 0, 0, 0, false, true}}) {
    eng::SpriteRenderer* red = nullptr;
    eng::SpriteRenderer* green = nullptr;
    // Scene order is the order of creation, so red is made either before or after green.
    if (c.redFirstInScene) red = addSprite("Red", {0, 0, c.redZ}, {2, 2});
    green = addSprite("Green", {0, 0, c.greenZ}, {2, 2}, "green");
    if (!c.redFirstInScene) red = addSprite("Red", {0, 0, c.redZ}, {2, 2});
    red->sortingOrder = c.redOrder;
    green->sortingOrder = c.greenOrder;
    auto picture = frame();
    // Both sprites cover the centre of the screen, so its pixel shows which one was drawn last.
    EXPECT_EQ(isRed(eng::pixelAt(*picture, 100, 50)), c.redOnTop)
        << "orders " << c.redOrder << "/" << c.greenOrder << " z " << c.redZ << "/" << c.greenZ;
    engine.destroy(&red->gameObject());
    engine.destroy(&green->gameObject());
  }
}

TEST_F(SpritePicture, ColourTintsAndAHiddenOrInactiveSpriteDrawsNothing) {
  auto* sprite = addSprite("White", {0, 0}, {2, 2}, "");
  sprite->color = {1, 1, 0, 1};
  sprite->material().color = {1, 0, 1, 1};  // yellow times magenta: red
  EXPECT_TRUE(isRed(eng::pixelAt(*frame(), 100, 50)));
  sprite->setEnabled(false);
  EXPECT_EQ(count(*frame(), isRed), 0);
  // Enabled again first, so that the next check tests the inactive object by itself.
  sprite->setEnabled(true);
  sprite->gameObject().setActive(false);
  EXPECT_EQ(count(*frame(), isRed), 0);
}

TEST_F(SpritePicture, ADissolvingSpriteLosesPixelsAsFadeFalls) {
  auto* sprite = addSprite("Burning", {0, 0}, {6, 6});
  // Any pixel that is not black counts, so the glowing edge of the dissolve belongs to the covered
  // area.
  auto opaque = [](SDL_Color c) { return !isBlack(c); };
  auto covered = [&](float fade) {
    sprite->material().setFloat("_Fade", fade);
    return count(*frame(), opaque);
  };
  const int whole = 60 * 60;
  EXPECT_EQ(covered(1), whole);
  // Nothing is lost yet at 0.35; the loop below starts from the full 3600 pixels and must find
  // fewer at each value.
  EXPECT_EQ(covered(0.35f), whole);
  int last = whole;
  for (float fade : {0.3f, 0.22f, 0.15f, 0.08f, 0.02f}) {
    int now = covered(fade);
    EXPECT_LT(now, last) << "fade " << fade;
    // Some pixels must be left even at 0.02: the picture goes completely at 0, not before.
    EXPECT_GT(now, 0) << "fade " << fade;
    last = now;
  }
  EXPECT_EQ(covered(0), 0);
  // A value that has run a little below zero must act like 0.
  EXPECT_EQ(covered(-0.01f), 0);
}

TEST_F(SpritePicture, TheDissolveShowsAHotEdgeThatTheTintDoesNotColour) {
  auto* sprite = addSprite("Burning", {0, 0}, {6, 6}, "");
  sprite->color = {0, 0, 1, 1};
  sprite->material().setFloat("_Fade", 0.2f);
  // The blue tint takes all red and green out of a white picture. A pixel with r above 200 and b
  // below 60 can therefore come from nothing but an edge colour put on after the tint.
  auto hot = [](SDL_Color c) { return c.r > 200 && c.g > 90 && c.b < 60; };
  EXPECT_GT(count(*frame(), hot), 0);
}

TEST_F(SpritePicture, PngSpritesLoadAndAMissingPictureIsAPlainRectangleLoggedOnce) {
  addSprite("Png", {-5, 0}, {2, 2}, "green");
  auto* missing = addSprite("Missing", {5, 0}, {2, 2}, "no_such_picture");
  // The plain rectangle is tinted like a picture would be, so isRed can count it.
  missing->color = {1, 0, 0, 1};
  frame();
  auto picture = frame();
  // x = -5 lands at 50, the centre of the green sprite; the missing one is centred at 150.
  SDL_Color png = eng::pixelAt(*picture, 50, 50);
  EXPECT_TRUE(png.g > 200 && png.r < 60) << int(png.r) << "," << int(png.g);
  // The rectangle takes the size of the sprite: 2 x 2 units, 400 pixels.
  EXPECT_EQ(count(*picture, isRed), 20 * 20);
  const auto& lines = engine.log().lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sprite not found: \"no_such_picture\""), 1);
}

// (A PNG: SDL_image 2.6.3 leaks a few bytes on an SVG it cannot parse.)
TEST_F(SpritePicture, AnUnreadablePictureIsSaidOnceAndDrawnAsAPlainRectangle) {
  auto* broken = addSprite("Broken", {0, 0}, {2, 2}, "broken");
  broken->color = {1, 0, 0, 1};
  frame();
  EXPECT_EQ(count(*frame(), isRed), 20 * 20);
  const auto& lines = engine.log().lines();
  // Asserted because lines[0] is read next; it also shows that nothing else was logged over the
  // two frames.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Cannot read the sprite \"broken\""), std::string::npos) << lines[0];
}

TEST_F(SpritePicture, TheSavedPictureIsAPngOfTheScreen) {
  addSprite("Red", {0, 0}, {2, 2});
  // The frame has to be drawn before savePng() has a picture to write.
  frame();
  testing_support::TempDir dir;
  auto file = dir.path() / "shot.png";
  const eng::Result<void> saved = device->savePng(file);
  ASSERT_TRUE(saved) << saved.message();
  eng::SurfacePtr loaded(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(loaded);
  // The file has the size of the whole screen, not of the sprite on it.
  EXPECT_EQ(loaded->w, 200);
  EXPECT_EQ(loaded->h, 100);
  // The folder does not exist: savePng() must not create it, but return an error that says what
  // failed.
  const eng::Result<void> refused = device->savePng(dir.path() / "no_folder" / "shot.png");
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message().find("cannot write the picture"), std::string::npos) << refused.message();
}

}  // namespace

namespace {

TEST_F(SpritePicture, AStretchedPictureFillsItsWholeRectangleEdgeToEdge) {
  // The square picture drawn 160 x 8 pixels, and 6 x 90: made at exactly those sizes.
  addSprite("Strip", {0, -3}, {16, 0.8f});
  // Centred at x = 10 and 6 wide, it covers x 7 to 13 and y 5 to 95. It does not touch the strip,
  // which starts at x = 20.
  addSprite("Post", {-9, 0}, {0.6f, 9});
  auto picture = frame();
  EXPECT_EQ(count(*picture, isRed, 20, 16, 180, 24), 160 * 8);
  EXPECT_EQ(count(*picture, isRed, 7, 5, 13, 95), 6 * 90);
  // The total is the sum of both, 1280 + 540 = 1820. A soft or blended border would make one of
  // these counts come out wrong.
  EXPECT_EQ(count(*picture, isRed), 160 * 8 + 6 * 90);
}

}  // namespace
