// The freed forest god and the win panel: the god stays in view beside the panel in each
// god's level on every screen shape, and a god that would stand behind the panel pushes
// the panel aside to the side with room.
#include "level/win_panel_placement.h"

#include <gtest/gtest.h>

#include "../progress/cloud_test_support.h"
#include "objects/portals/visible_god.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

using level_test::GameRun;

struct Screen {
  int width, height;
};

struct Layout {
  eng::UiRect screen, panel, god;
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a at x
// 0 and width 10, and b at x 10, the test 10 < 10 fails and the result is false.
bool overlaps(const eng::UiRect& a, const eng::UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Touching counts as inside here: a rectangle equal to the outer one passes, so a panel pushed
// right up to the screen edge is still accepted.
bool inside(const eng::UiRect& inner, const eng::UiRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Switches the sprite on and sets its alpha to 1 directly instead of playing through the freeing.
// It returns null when the level has no such object, so callers must check the result before they
// pass it on to layoutOf.
brindle::VisibleGod* showGod(GameRun& run) {
  auto* god = run.engine().findObjectOfType<brindle::VisibleGod>();
  if (!god) return nullptr;
  god->god->setEnabled(true);
  god->god->color.a = 1;
  return god;
}

// Both in canvas units of the win screen, as drawn now.
Layout layoutOf(GameRun& run, brindle::VisibleGod& god) {
  eng::GameObject* winScreen = run.engine().findWithTag("WinScreenStars");
  // Screen pixels divided by this factor are canvas units. The screen and the god are converted
  // with it, so that they can be compared with the panel, which is laid out in canvas units
  // already.
  const float scale =
      winScreen->getComponent<eng::Canvas>()->scaleFactor(run.engine().screenWidth(), run.engine().screenHeight());
  Layout layout;
  layout.screen = {0, 0, static_cast<float>(run.engine().screenWidth()) / scale,
                   static_cast<float>(run.engine().screenHeight()) / scale};
  eng::GameObject* panel = winScreen->transform().find("Panel");
  const eng::Vec3 at = panel->transform().localPosition();
  layout.panel = panel->getComponent<eng::RectTransform>()->rectIn(layout.screen, {at.x, at.y});
  const eng::Bounds b = god.god->bounds();
  eng::Camera* camera = eng::Camera::main();
  // Two opposite corners of the sprite's world bounds go through the main camera to pixels. The
  // camera must therefore be the one of the loaded level at the moment of measuring.
  const eng::Vec3 lo = camera->worldToScreenPoint({b.center.x - b.extents().x, b.center.y - b.extents().y, 0});
  const eng::Vec3 hi = camera->worldToScreenPoint({b.center.x + b.extents().x, b.center.y + b.extents().y, 0});
  layout.god = {lo.x / scale, lo.y / scale, (hi.x - lo.x) / scale, (hi.y - lo.y) / scale};
  return layout;
}

TEST(WinPanelPlacement, EachFreedGodStandsInViewBesideTheWinPanelOnEveryScreen) {
  for (Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2340, 1080}}) {
    for (int level : {11, 22, 33, 44}) {
      SCOPED_TRACE("Level_" + std::to_string(level) + " at " + std::to_string(screen.width) + "x" +
                   std::to_string(screen.height));
      // A fresh run for each of the twelve pairs of screen and level keeps a shifted panel or a
      // shown god from carrying over to the next pair.
      GameRun run(screen.width, screen.height);
      run.load("Level_" + std::to_string(level));
      brindle::VisibleGod* god = showGod(run);
      ASSERT_NE(god, nullptr);
      cloud_test::win(run);
      // The layout is measured two steps after the win, once the win screen has had frames in
      // which to place itself.
      run.driver().step(2);
      const Layout layout = layoutOf(run, *god);
      EXPECT_FALSE(overlaps(layout.panel, layout.god)) << "the god stands behind the panel";
      EXPECT_TRUE(inside(layout.god, layout.screen)) << "the god is out of view";
      EXPECT_TRUE(inside(layout.panel, layout.screen)) << "the panel is pushed off the screen";
    }
  }
}

TEST(WinPanelPlacement, AGodBehindThePanelPushesItToTheSideWithRoomAndBackWhenTheGodGoes) {
  struct Case {
    float godX;   // world units; the camera looks at the origin
    int movesTo;  // -1 left, +1 right
  };
  // A god at 1.5 stands right of the centre and sends the panel left; one at -1.5 sends it right.
  // At 5.0 the god is much further out, and the expected side is still the left.
  for (Case c : {Case{1.5f, -1}, Case{-1.5f, 1}, Case{5.0f, -1}}) {
    SCOPED_TRACE("god at x " + std::to_string(c.godX));
    GameRun run;
    run.load("Level_11");
    brindle::VisibleGod* god = showGod(run);
    ASSERT_NE(god, nullptr);
    god->transform().setPosition({c.godX, -2.5f, 0});  // its picture 2.5 units above: the screen's middle
    cloud_test::win(run);
    run.driver().step(2);
    auto* placement = run.engine().findObjectOfType<brindle::WinPanelPlacement>();
    ASSERT_NE(placement, nullptr);
    const Layout layout = layoutOf(run, *god);
    EXPECT_FALSE(overlaps(layout.panel, layout.god));
    EXPECT_TRUE(inside(layout.panel, layout.screen));
    // Just the sign is compared: a positive shift is a move to the right, and anything else reads
    // as -1.
    EXPECT_EQ(placement->shift() > 0 ? 1 : -1, c.movesTo);
    // The leaves and buttons go with the panel.
    eng::GameObject* next = run.engine().findWithTag("WinScreenStars")->transform().find("NextButton");
    // 150 is the button's resting x, as the last check of this test confirms. A shift of -200
    // would have to put it at -50.
    EXPECT_FLOAT_EQ(next->transform().localPosition().x, 150 + placement->shift());

    // Hiding the sprite is enough to release the panel; the object itself stays in the scene. The
    // shift has to return to exactly 0, so no offset is left on the button.
    god->god->setEnabled(false);
    run.driver().step(2);
    EXPECT_EQ(placement->shift(), 0);
    EXPECT_FLOAT_EQ(next->transform().localPosition().x, 150);
  }
}

}  // namespace
