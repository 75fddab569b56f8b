// The level's interface helps the player find their way: the win panel names the level, and
// a creature outside the top or sides of the picture is marked at that edge with its distance.
#include <gtest/gtest.h>

#include <string>

#include "level/level_number_text.h"
#include "level/offscreen_marker.h"
#include "level/player_controller.h"
#include "level_test_support.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tree.h"

namespace {

using eng::Vec2;

eng::UiRect screenRect(eng::Engine& engine, const eng::GameObject& object) {
  auto placed = eng::placementOf(object, engine.screenWidth(), engine.screenHeight());
  EXPECT_TRUE(placed.has_value()) << object.name;
  return placed ? placed->screen() : eng::UiRect{};
}

TEST(WinPanel, ItsTopBarNamesTheLevelInThePlayersLanguage) {
  struct Case {
    const char* scene;
    int language;
    const char* label;
  };
  for (const Case& c : {Case{"Level_3", 10, "Level 3"}, Case{"Level_12", 14, "Niveau 12"},
                        Case{"Level_7", 28, "N\xC3\xADvel 7"}, Case{"Level_7", 0, "Level 7"}}) {
    SCOPED_TRACE(c.scene);
    level_test::GameRun run;
    run.engine().prefs().setInt("Language", c.language);
    run.load(c.scene);
    eng::GameObject* label = run.engine().find("LevelHud/WinScreen/LevelNumber");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<eng::Text>()->text, c.label);
    // In the panel's top bar: inside the panel, above its middle.
    const eng::UiRect panel = screenRect(run.engine(), *run.engine().find("LevelHud/WinScreen/Panel"));
    const eng::UiRect bar = screenRect(run.engine(), *label);
    EXPECT_GE(bar.x, panel.x);
    EXPECT_LE(bar.x + bar.width, panel.x + panel.width);
    EXPECT_LE(bar.y + bar.height, panel.y + panel.height);
    EXPECT_GT(bar.y, panel.y + panel.height * 0.75f);
  }
}

TEST(OffscreenMarker, ShowsACreatureOutsideTheTopOrSidesAtThatEdgeWithItsDistance) {
  struct Case {
    const char* where;
    Vec2 creature;  // world position; the level's camera shows x -8.9..8.9, y -5..5
    bool marked;
    Vec2 near;  // where the marker's centre lies, as a fraction of the screen
    const char* distance;
  };
  const Case cases[] = {
      {"above the top", {0, 8}, true, {0.5f, 1}, "3 m"},
      {"beyond the right side", {14, 0}, true, {1, 0.5f}, "5 m"},
      {"beyond the left side, high up", {-12, 9}, true, {0, 1}, "5 m"},
      {"in the picture", {0, 0}, false, {}, ""},
      {"below the bottom", {0, -8}, false, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    level_test::GameRun run;
    run.load("Level_1");
    auto* creature = run.driver().get<brindle::PlayerController>();
    auto* markers = run.driver().get<brindle::OffscreenMarker>();
    ASSERT_NE(creature, nullptr);
    ASSERT_NE(markers, nullptr);
    eng::GameObject* marker = markers->markerFor(*creature);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeSelf());
    creature->rBodyPlayer->gravityScale = 0;
    creature->transform().setPosition({c.creature.x, c.creature.y, 0});
    run.driver().step();
    ASSERT_EQ(marker->activeSelf(), c.marked);
    if (!c.marked) continue;
    const eng::UiRect at = screenRect(run.engine(), *marker);
    const float w = static_cast<float>(run.engine().screenWidth());
    const float h = static_cast<float>(run.engine().screenHeight());
    const Vec2 centre{(at.x + at.width / 2) / w, (at.y + at.height / 2) / h};
    EXPECT_NEAR(centre.x, c.near.x, 0.1f);
    EXPECT_NEAR(centre.y, c.near.y, 0.1f);
    // Wholly on screen.
    EXPECT_GE(at.x, 0);
    EXPECT_LE(at.x + at.width, w);
    EXPECT_LE(at.y + at.height, h);
    EXPECT_EQ(marker->getComponentInChildren<eng::Text>()->text, c.distance);
  }
}

}  // namespace
