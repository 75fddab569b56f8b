// The win panel shows where the leaves not won would have been: an empty slot with a light
// rim under every leaf place, so one or two leaves read as "one of three", not as a gap.
#include <gtest/gtest.h>

#include <string>

#include "app/drawing_setup.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/render/animator.h"
#include "platform/render/render_device.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tree.h"

namespace {

using level_test::GameRun;

struct Screen {
  int width, height;
};

// Pixels of the rim's light text colour inside the rectangle: the slot's outline.
int rimPixels(const SDL_Surface& picture, const eng::UiRect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
      SDL_Color c = eng::pixelAt(picture, x, y);
      n += c.r > 235 && c.g > 225 && c.b > 205;
    }
  return n;
}

TEST(WinLeafSlots, EveryLeafNotWonLeavesAVisibleEmptySlot) {
  struct Case {
    int shots;
    int leaves;
  };
  for (Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2340, 1080}}) {
    for (Case c : {Case{6, 1}, Case{4, 2}, Case{1, 3}, Case{9, 0}}) {
      SCOPED_TRACE(std::to_string(c.leaves) + " leaves at " + std::to_string(screen.width) + "x" +
                   std::to_string(screen.height));
      GameRun run(screen.width, screen.height);
      eng::Result<std::unique_ptr<eng::RenderDevice>> made =
          eng::RenderDevice::createOffscreen(screen.width, screen.height);
      ASSERT_TRUE(made) << made.message();
      auto device = std::move(made).value();
      auto pass = app::installDrawing(run.engine(), *device, nullptr);
      run.load("Level_1");
      auto* body = run.engine().findObjectOfType<brindle::PlayerCollider>();
      body->playerController->shoots = c.shots;
      body->playerRigb->gravityScale = 0;
      body->gameObject().transform().setPosition({2.5f, -2.95f});
      body->playerRigb->setVelocity({0, 0});
      run.driver().step(2);
      run.driver().stepSeconds(1.5);  // the leaves' animation has ended
      eng::SurfacePtr picture = device->readPixels();
      ASSERT_TRUE(picture);
      eng::GameObject* winScreen = run.engine().find("LevelHud/WinScreen");
      ASSERT_NE(winScreen, nullptr);
      for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        eng::GameObject* slot = winScreen->transform().find("LeafSlot" + std::to_string(k));
        eng::GameObject* leaf = winScreen->transform().find("Leaf" + std::to_string(k));
        ASSERT_TRUE(slot && leaf);
        EXPECT_TRUE(slot->activeInHierarchy());
        EXPECT_EQ(leaf->activeInHierarchy(), k <= c.leaves);
        auto at = eng::placementOf(*slot, screen.width, screen.height);
        auto leafAt = eng::placementOf(*leaf, screen.width, screen.height);
        ASSERT_TRUE(at && leafAt);
        EXPECT_EQ(at->screen(), leafAt->screen());
        // A leaf won covers its slot; an empty slot shows its rim.
        const int rim = rimPixels(*picture, at->screen());
        const float area = at->screen().width * at->screen().height;
        if (k > c.leaves)
          EXPECT_GT(static_cast<float>(rim), area * 0.03f);
        else
          EXPECT_LT(static_cast<float>(rim), area * 0.01f);
      }
    }
  }
}

}  // namespace
