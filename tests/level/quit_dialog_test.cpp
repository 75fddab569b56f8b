#include "level/quit_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "frontend/option.h"
#include "level_test_support.h"
#include "platform/core/scene_file.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"
#include "support/succeeded.h"

namespace {

// The width over the height the art was drawn at, from the picture's own file.
double artShape(const std::string& sprite) {
  std::ifstream file(std::string(BRINDLE_SOURCE_ASSETS) + "/sprites/" + sprite + ".svg");
  std::stringstream text;
  text << file.rdbuf();
  std::smatch m;
  const std::string svg = text.str();
  if (!std::regex_search(svg, m, std::regex(R"(width="([0-9.]+)\"\s+height="([0-9.]+)\")"))) return 0;
  return std::stod(m[1]) / std::stod(m[2]);
}

// A plate stretched whole over its rectangle (no border kept at its corners) shows its
// rims as drawn only when the rectangle has about the art's shape.
TEST(QuitDialog, EveryPlateIsDrawnInTheShapeOfItsArt) {
  level_test::GameRun run;
  run.load("StartScreen");
  run.driver().keyDown(eng::Key::Escape);
  run.driver().keyUp(eng::Key::Escape);
  run.driver().step(2);
  auto* dialog = run.driver().get<brindle::QuitDialog>();
  ASSERT_NE(dialog, nullptr);
  int plates = 0;
  for (eng::Image* image : dialog->gameObject().getComponentsInChildren<eng::Image>()) {
    const bool keepsCorners =
        image->type == eng::ImageType::Sliced && image->border != std::array<float, 4>{0, 0, 0, 0};
    if (image->sprite.empty()) continue;
    ++plates;
    if (keepsCorners) continue;
    auto placed = eng::placementOf(image->gameObject(), run.engine().screenWidth(), run.engine().screenHeight());
    ASSERT_TRUE(placed.has_value());
    const eng::UiRect r = placed->screen();
    const double shape = artShape(image->sprite);
    ASSERT_GT(shape, 0) << image->sprite;
    EXPECT_NEAR(r.width / r.height / shape, 1.0, 0.2) << eng::objectPath(image->gameObject()) << " " << image->sprite;
  }
  EXPECT_EQ(plates, 3);  // the panel and its two buttons
}

// In a browser tab, which a page cannot close, the start page has no Quit button and the
// dialog offers Stay alone.
TEST(QuitDialog, QuitIsOfferedOnlyWhereTheGameCanEndItselfThereAndOnTheStartPage) {
  for (const bool canQuit : {true, false}) {
    SCOPED_TRACE(canQuit ? "can quit" : "cannot quit");
    testing_support::TempDir data;
    eng::EngineConfig config = level_test::gameConfig(data.path(), 1280, 720);
    config.canQuit = canQuit;
    eng::HeadlessDriver driver(config);
    ASSERT_TRUE(testing_support::succeeded(driver.loadScene("StartScreen")));
    driver.step();
    auto* options = driver.get<brindle::Option>();
    ASSERT_NE(options, nullptr);
    eng::Text* startQuit = options->exitButtonText.get();
    ASSERT_NE(startQuit, nullptr);
    eng::GameObject* startQuitButton = startQuit->gameObject().transform().parent();
    ASSERT_NE(startQuitButton, nullptr);
    EXPECT_EQ(startQuitButton->activeInHierarchy(), canQuit);
    EXPECT_NE(startQuitButton->getComponent<eng::Button>(), nullptr) << "the label's parent is the button";
    driver.keyDown(eng::Key::Escape);
    driver.keyUp(eng::Key::Escape);
    driver.step(2);
    auto* dialog = driver.get<brindle::QuitDialog>();
    ASSERT_NE(dialog, nullptr);
    auto* quit = dialog->quitText.get();
    auto* stay = dialog->stayText.get();
    ASSERT_TRUE(quit && stay);
    EXPECT_EQ(quit->gameObject().activeInHierarchy(), canQuit);
    EXPECT_TRUE(stay->gameObject().activeInHierarchy());
  }
}

}  // namespace
