/*
 * Checks the frame-rate display first on its own and then in the real scenes. The first tests
 * build a bare engine with one display and feed it frames of chosen lengths, so the expected
 * number is simply one divided by the last frame's length. The later ones load scenes through a
 * headless driver, to see that the display is hidden or shown as configured, survives a scene
 * change as a single object, and covers no control.
 */
#include "frontend/show_fps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/temp_dir.h"
#include "level/level_test_support.h"
#include "platform/core/headless_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "support/succeeded.h"

namespace {

// An engine with just a canvas, a text and the display. The engine owns the components, and the
// two raw pointers are valid as long as this struct lives.
struct FpsWorld {
  // The configuration is built in a lambda because the engine needs it complete when the member is
  // initialised.
  eng::Engine engine{[] {
    eng::EngineConfig c;
    c.logToStderr = false;
    return c;
  }()};
  eng::Text* text = nullptr;
  brindle::ShowFps* fps = nullptr;

  FpsWorld() {
    eng::GameObject* object = engine.createObject("Fps");
    object->addComponent<eng::Canvas>();
    text = engine.createObject("Text", object)->addComponent<eng::Text>();
    fps = object->addComponent<brindle::ShowFps>();
    // Wired by hand before the first frame, as no scene file does it here.
    fps->_fpsText = text;
  }
};

// The first frame refreshes at once: 1 / 0.02 is 50. Ninety frames of 0.01 s add up to 0.9 s and
// must leave the text alone; eleven more reach 1.01 s, and the last frame's rate of 100 appears.
TEST(ShowFps, ShowsTheRateOfTheLastFrameAtMostOnceASecond) {
  FpsWorld w;
  w.engine.runFrame(0.02);
  EXPECT_EQ(w.text->text, "FPS: 50");
  // Faster frames for nine tenths of a second change nothing yet.
  for (int i = 0; i < 90; ++i) w.engine.runFrame(0.01);
  EXPECT_EQ(w.text->text, "FPS: 50");
  // Eleven frames and not ten, so that rounding in the summed frame times cannot leave the total
  // just short of a second.
  for (int i = 0; i < 11; ++i) w.engine.runFrame(0.01);
  EXPECT_EQ(w.text->text, "FPS: 100");
}

TEST(ShowFps, TheGamesTimeScaleDoesNotChangeIt) {
  FpsWorld w;
  // A time scale of zero stops scaled time, so the number can only come from the real frame
  // length. A frame of 1/32 s is exact in binary and gives 32 without rounding.
  w.engine.time().timeScale = 0;
  w.engine.runFrame(1.0 / 32);
  EXPECT_EQ(w.text->text, "FPS: 32");
}

TEST(ShowFps, AFrameOfNoLengthOrOneTooShortForTheNumberSkipsTheRefresh) {
  FpsWorld w;
  w.fps->_timer = -1;  // due from the first frame on
  w.text->text = "before";
  w.engine.runFrame(0.0);
  EXPECT_EQ(w.text->text, "before");
  // The rate would be 10^12, while a 32-bit int ends near 2.1 * 10^9.
  w.engine.runFrame(1e-12);  // a rate beyond any int
  EXPECT_EQ(w.text->text, "before");
  // The timer has not moved, so a skipped refresh stays due and the next usable frame shows its
  // rate at once.
  EXPECT_FLOAT_EQ(w.fps->_timer, -1);
  w.engine.runFrame(1.0 / 16);
  EXPECT_EQ(w.text->text, "FPS: 16");
}

// The display rides on the long-lived managers' prefab, hidden unless asked for.
TEST(ShowFps, EverySceneHasItHiddenUnlessStartedWithFpsAndF3ShowsAndHidesIt) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    // A fresh directory for each case, so that neither finds data left by the other.
    testing_support::TempDir dir;
    eng::EngineConfig config = level_test::gameConfig(dir.path());
    config.showFrameRate = asked;
    eng::HeadlessDriver driver(config);
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene("LevelSelect")));
    driver.step(2);
    auto* fps = driver.get<brindle::ShowFps>();
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(fps->canvas.get(), nullptr);
    EXPECT_EQ(fps->canvas->enabled(), asked);
    EXPECT_EQ(fps->_fpsText->text, "FPS: 59");  // 1/60 s frames, the whole part of 59.99...
    // One press is a frame with the key down and a frame with it up, and it must toggle exactly
    // once. Running both start states covers showing as well as hiding.
    driver.keyDown(eng::Key::F3);
    driver.step();
    driver.keyUp(eng::Key::F3);
    driver.step();
    EXPECT_EQ(fps->canvas->enabled(), !asked);
    // It stays with the managers when the scene changes, and the new scene's copy goes.
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene("Level_1")));
    driver.step(2);
    EXPECT_EQ(driver.engine().findObjectsOfType<brindle::ShowFps>().size(), 1u);
    // The same pointer as before the change, so it is the old display that stays.
    EXPECT_EQ(driver.get<brindle::ShowFps>(), fps);
  }
}

// Shown on every screen, the number must never cover a control: the level's restart and
// home buttons, the win panel's, the menus'.
TEST(ShowFps, TheNumberStaysClearOfEveryButtonAtEveryScreenShape) {
  struct Screen {
    int width, height;
  };
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
  // at x = 10 is clear of one starting at 10.
  auto overlap = [](const eng::UiRect& a, const eng::UiRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{2340, 1080}}) {
    for (const char* scene :
         {"StartScreen", "LevelSelect", "MultiplayerSetup", "Level_1", "Level_45", "MultiplayerLevel_0"}) {
      SCOPED_TRACE(std::string(scene) + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
      testing_support::TempDir dir;
      eng::EngineConfig config = level_test::gameConfig(dir.path(), screen.width, screen.height);
      config.showFrameRate = true;
      eng::HeadlessDriver driver(config);
      ASSERT_TRUE(testing_support::succeeded(driver.loadScene(scene)));
      driver.step(2);
      auto* fps = driver.get<brindle::ShowFps>();
      ASSERT_TRUE(fps && fps->canvas->enabled());
      auto number = eng::placementOf(fps->_fpsText->gameObject(), screen.width, screen.height);
      ASSERT_TRUE(number);
      const eng::UiRect text = number->screen();
      EXPECT_GE(text.x, 0);
      EXPECT_GE(text.y, 0);
      int controls = 0;
      for (eng::Canvas* canvas : eng::canvasesInDrawOrder(driver.engine())) {
        // The display's own canvas is skipped, leaving the controls of the scene itself.
        if (canvas == fps->canvas.get()) continue;
        eng::walkCanvas(*canvas, screen.width, screen.height, [&](eng::GameObject& object, const eng::UiPlacement& at) {
          if (!object.getComponent<eng::Selectable>()) return;
          ++controls;
          EXPECT_FALSE(overlap(text, at.screen())) << object.name;
        });
      }
      // Without a control found, the overlap check would pass without having compared anything.
      EXPECT_GT(controls, 0);
    }
  }
}

}  // namespace
