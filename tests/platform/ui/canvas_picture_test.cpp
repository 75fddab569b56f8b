/*
 * Checks the user interface by its pixels. The tests load or build a canvas, step the driver so
 * that a frame is drawn, then read the colours back from the picture. Covered are the layout at
 * several screen sizes, partly filled images, layout groups, the canvas scale rule, video images
 * and sliced sprites. Positions in the picture count y upwards from the bottom, as the boxes in
 * the corners show.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree.h"
#include "platform/video/video_player.h"
#include "ui_test_support.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb at(const SDL_Surface& s, int x, int y) {
  SDL_Color c = eng::pixelAt(s, x, y);
  return {c.r, c.g, c.b};
}

// An exact match with no tolerance, so it suits flat colours and not blended edges or decoded
// video.
bool is(Rgb c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

// Pixels of one colour inside [x0, x1) x [y0, y1).
int count(const SDL_Surface& s, int x0, int y0, int x1, int y1, int r, int g, int b) {
  // The upper bounds are exclusive, so an empty range such as x 440 to 440 counts 0.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += is(at(s, x, y), r, g, b);
  return n;
}

class Pictures : public ui_test::UiScene {
 protected:
  // The closing step draws the frame that picture() reads. A test that changes the scene
  // afterwards has to step again before it takes a picture.
  void show(int width, int height) {
    engine().setScreenSize(width, height);
    load("Ui_Layout");
    startDrawing();
    driver.step();
  }
};

class AspectRatios : public Pictures, public ::testing::WithParamInterface<int> {};

// The canvas follows the height (match 1): at 720 pixels one canvas unit is one pixel at
// every width, and the corners hold their boxes.
TEST_P(AspectRatios, TheLayoutKeepsItsCornersAndCentreAtEveryAspectRatio) {
  const int w = GetParam(), h = 720;
  show(w, h);
  auto pic = picture();
  // The checks below index pixels by w, so a picture of another width ends the test here.
  ASSERT_EQ(pic->w, w);
  // The top-right box: 100 x 100, 20 in from the corner.
  EXPECT_TRUE(is(at(*pic, w - 21, h - 21), 255, 0, 0));
  // The box covers the pixels w - 120 to w - 21, so w - 21 and w - 119 fall inside, while w - 19
  // and w - 121 fall outside. At a width of 960 it runs from 840 to 939.
  EXPECT_TRUE(is(at(*pic, w - 119, h - 119), 255, 0, 0));
  EXPECT_FALSE(is(at(*pic, w - 19, h - 19), 255, 0, 0));
  EXPECT_FALSE(is(at(*pic, w - 121, h - 60), 255, 0, 0));
  // The bottom-left box.
  EXPECT_TRUE(is(at(*pic, 20, 20), 0, 255, 0));
  EXPECT_TRUE(is(at(*pic, 119, 119), 0, 255, 0));
  EXPECT_FALSE(is(at(*pic, 121, 60), 0, 255, 0));
  // The centre box: 200 x 100 about the middle of the screen.
  EXPECT_EQ(count(*pic, w / 2 - 110, h / 2 - 60, w / 2 + 110, h / 2 + 60, 0, 0, 255), 200 * 100);
}

INSTANTIATE_TEST_SUITE_P(Widths, AspectRatios, ::testing::Values(960, 1280, 1560));  // 4:3, 16:9, 19.5:9

TEST_F(Pictures, ALargerScreenScalesTheWholeLayout) {
  show(2560, 1440);  // twice the reference: every unit is two pixels
  auto pic = picture();
  // At scale 2 the 20-unit gap is 40 pixels and the 100-unit box is 200, so it covers 2320 to 2519
  // across. The probes at 2519 and 2321 lie just inside, the one at 2318 just outside.
  EXPECT_TRUE(is(at(*pic, 2560 - 41, 1440 - 41), 255, 0, 0));
  EXPECT_TRUE(is(at(*pic, 2560 - 239, 1440 - 239), 255, 0, 0));
  EXPECT_FALSE(is(at(*pic, 2560 - 242, 1440 - 100), 255, 0, 0));
}

TEST_F(Pictures, AnImageWithFillAmountHalfFillsItsLeftHalf) {
  show(1280, 720);
  auto pic = picture();
  // The bar: 400 x 100 centred at (640, 160).
  EXPECT_EQ(count(*pic, 440, 110, 640, 210, 255, 255, 255), 200 * 100);
  EXPECT_EQ(count(*pic, 640, 110, 840, 210, 255, 255, 255), 0);
}

// The corners are half-open, like those of count(), and the expected area is the product of their
// differences.
struct Fill {
  eng::FillMethod method;
  int origin;
  float amount;
  int x0, y0, x1, y1;  // the part of the 400 x 100 bar at (440, 110) that is filled
};

void PrintTo(const Fill& f, std::ostream* os) {
  *os << (f.method == eng::FillMethod::Horizontal ? "horizontal" : "vertical") << " from " << f.origin << " by "
      << f.amount;
}

class FillParts : public Pictures, public ::testing::WithParamInterface<Fill> {};

TEST_P(FillParts, TheFilledPartFollowsMethodOriginAndAmount) {
  const Fill f = GetParam();
  show(1280, 720);
  auto* bar = engine().find("Canvas/Bar")->getComponent<eng::Image>();
  bar->fillMethod = f.method;
  bar->fillOrigin = f.origin;
  bar->fillAmount = f.amount;
  // The fill was changed after show() had drawn, so another frame is needed.
  driver.step();
  auto pic = picture();
  int filled = count(*pic, 440, 110, 840, 210, 255, 255, 255);
  // Two counts fix both size and place. The first says how much of the whole bar is white, and the
  // second finds the same number inside the expected part, so no white pixel lies elsewhere in the
  // bar. For a quarter from origin 1 both are 100 * 100 = 10000, at x 740 to 840.
  EXPECT_EQ(filled, (f.x1 - f.x0) * (f.y1 - f.y0));
  EXPECT_EQ(count(*pic, f.x0, f.y0, f.x1, f.y1, 255, 255, 255), filled);
}

// Origin 1 starts at the right or the top: a vertical 0.3 of 100 rows fills y 180 to 210. The last
// two rows are the limits, where 0 gives an empty part and 1.5 fills the bar no further than 1
// would.
INSTANTIATE_TEST_SUITE_P(Parts, FillParts,
                         ::testing::Values(Fill{eng::FillMethod::Horizontal, 1, 0.25f, 740, 110, 840, 210},
                                           Fill{eng::FillMethod::Vertical, 0, 0.5f, 440, 110, 840, 160},
                                           Fill{eng::FillMethod::Vertical, 1, 0.3f, 440, 180, 840, 210},
                                           Fill{eng::FillMethod::Horizontal, 0, 0.0f, 440, 110, 440, 110},
                                           Fill{eng::FillMethod::Horizontal, 0, 1.5f, 440, 110, 840, 210}));

TEST_F(Pictures, ADisabledCanvasDrawsNothing) {
  show(1280, 720);
  engine().find("Canvas")->getComponent<eng::Canvas>()->setEnabled(false);
  driver.step();
  auto pic = picture();
  EXPECT_EQ(count(*pic, 540, 310, 740, 410, 0, 0, 255), 0);
  // Disabling stops the drawing but leaves the objects in the scene, where they can still be
  // looked up.
  EXPECT_NE(engine().find("Canvas/Middle"), nullptr);
}

TEST_F(Pictures, AHorizontalLayoutGroupLinesUpItsActiveChildren) {
  show(1280, 720);
  auto place = [&](const char* path) { return eng::placementOf(*engine().find(path), 1280, 720)->screen(); };
  // The row: 400 x 100 at (440, 510); 5 units of left padding, 10 between, middle aligned.
  EXPECT_EQ(place("Canvas/Row/A"), (eng::UiRect{445, 540, 50, 40}));
  // B starts at 445 + 50 + 10 = 505. Both boxes centre on y 560: 540 + 40 / 2 and 530 + 60 / 2.
  EXPECT_EQ(place("Canvas/Row/B"), (eng::UiRect{505, 530, 70, 60}));
  eng::GameObject* more = engine().instantiate(*engine().find("Canvas/Row/A"), engine().find("Canvas/Row"));
  ASSERT_NE(more, nullptr);
  // The copy follows B at 505 + 70 + 10 = 585. No frame is stepped in between, so the placement
  // has to take a new child into account at once.
  EXPECT_EQ(eng::placementOf(*more, 1280, 720)->screen(), (eng::UiRect{585, 540, 50, 40}));
}

// At 2560 x 720 the width ratio is 2 and the height ratio 1. Match 0 takes the width, match 1 the
// height, and 0.5 gives the square root of 2 * 1, about 1.41421, where a plain average would give
// 1.5.
TEST(CanvasScale, TheMatchRuleBlendsWidthAndHeightRatios) {
  eng::Canvas canvas;
  canvas.referenceResolution = {1280, 720};
  struct Case {
    float match;
    int w, h;
    float scale;
  };
  for (Case c : {Case{0, 2560, 720, 2}, Case{1, 2560, 720, 1}, Case{0.5f, 2560, 720, 1.41421f},
                 Case{0.5f, 1280, 720, 1}, Case{1, 960, 720, 1}, Case{0, 960, 720, 0.75f}}) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(c.w, c.h), c.scale, 1e-4) << c.match << " " << c.w << "x" << c.h;
  }
}

}  // namespace

namespace {

// A video's pictures reach the screen through an image that shows it.
TEST_F(Pictures, AnImageShowsTheCurrentPictureOfItsVideo) {
  auto* canvas = engine().createObject("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* screen = engine().createObject("Screen", canvas);
  // Kept inactive while it is put together, so the player and the image first become active with
  // the clip and the video already set.
  screen->setActive(false);
  auto* rect = screen->addComponent<eng::RectTransform>();
  // Anchors from 0 to 1 with no extra size stretch the image over the whole canvas, so the middle
  // of the screen shows the video.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* player = screen->addComponent<eng::VideoPlayer>();
  player->clip = "colours.mp4";
  screen->addComponent<eng::Image>()->video = player;
  screen->setActive(true);
  startDrawing();
  driver.stepSeconds(0.2);
  Rgb early = at(*picture(), 640, 360);
  driver.stepSeconds(0.5);
  Rgb late = at(*picture(), 640, 360);
  // Bounds replace exact values because lossy video does not give back exact colours. The samples
  // are taken 0.2 and 0.7 seconds in, on either side of the clip's change from red to blue.
  EXPECT_GT(early.r, 200);
  EXPECT_LT(early.b, 60);
  EXPECT_LT(late.r, 60);
  EXPECT_GT(late.b, 200);
}

}  // namespace

namespace {

// A 100 x 100 sprite with a 20-pixel red frame round a blue centre, drawn 400 x 200.
TEST_F(Pictures, ASlicedImageKeepsItsBordersWhileTheCentreStretches) {
  auto* canvas = engine().createObject("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* panel = engine().createObject("Panel", canvas);
  panel->addComponent<eng::RectTransform>()->sizeDelta = {400, 200};
  auto* image = panel->addComponent<eng::Image>();
  image->sprite = "frame";
  image->type = eng::ImageType::Sliced;
  image->border = {20, 20, 20, 20};
  startDrawing();
  driver.step();
  auto pic = picture();
  // The panel spans x 440..840, y 260..460.
  for (int x : {445, 455, 825, 835}) EXPECT_GT(at(*pic, x, 360).r, 200) << x;
  // Tells slicing from plain stretching: a stretched frame would be 20 * 4 = 80 pixels wide at the
  // sides and still red at x 465. With its borders kept, the red ends at 460.
  for (int x : {465, 640, 815}) EXPECT_GT(at(*pic, x, 360).b, 200) << x;
  for (int y : {265, 275, 445, 455}) EXPECT_GT(at(*pic, 640, y).r, 200) << y;
  for (int y : {285, 435}) EXPECT_GT(at(*pic, 640, y).b, 200) << y;
}

// Drawn at sizes and places between whole pixels, the nine pieces still meet: no column or row
// across the panel shows what lies behind it.
TEST_F(Pictures, ASlicedImageBetweenWholePixelsLeavesNoSeams) {
  auto* canvas = engine().createObject("Canvas");
  canvas->addComponent<eng::Canvas>();
  auto* panel = engine().createObject("Panel", canvas);
  auto* rect = panel->addComponent<eng::RectTransform>();
  auto* image = panel->addComponent<eng::Image>();
  image->sprite = "frame";
  image->type = eng::ImageType::Sliced;
  image->border = {20.4f, 19.7f, 20.3f, 19.6f};
  startDrawing();
  // Position and size both shift by parts of a pixel. At 0.5 the panel is 400.5 wide about x
  // 640.5, so its sides fall at 440.25 and 840.75.
  for (float fraction : {0.1f, 0.25f, 0.37f, 0.5f, 0.63f, 0.75f, 0.9f}) {
    panel->transform().setLocalPosition({fraction, 1 - fraction, 0});
    rect->sizeDelta = {400 + fraction, 200 + 2 * fraction};
    driver.step();
    auto pic = picture();
    auto behind = [&](int x, int y) { return at(*pic, x, y).r < 40 && at(*pic, x, y).b < 40; };
    // Starts and ends a little inside the panel, since its outer edge may cover a pixel only in
    // part and let the background through.
    for (int x = 442; x <= 838; ++x) EXPECT_FALSE(behind(x, 360)) << "column " << x << " at " << fraction;
    for (int y = 262; y <= 458; ++y) EXPECT_FALSE(behind(640, y)) << "row " << y << " at " << fraction;
  }
}

}  // namespace
