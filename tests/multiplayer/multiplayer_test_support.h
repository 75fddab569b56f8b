#pragma once
// The game's own multiplayer scenes on the headless engine, with a data folder of their
// own: the setup screen (which hands the palette to the game manager) and the levels.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "level/level_test_support.h"
#include "level/player_collider.h"
#include "level/player_controller.h"
#include "multiplayer/handle_win_situation.h"
#include "multiplayer/multiplayer_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_tree.h"

namespace multiplayer_test {

class MatchRun : public level_test::GameRun {
 public:
  using GameRun::GameRun;

  // The setup screen, as a person comes to a level: it sets the palette.
  void openSetup() { load("MultiplayerSetup"); }

  // A multiplayer level after the setup screen, with these stored choices.
  void openLevel(int level, const std::map<std::string, int>& ints = {},
                 const std::map<std::string, std::string>& strings = {}) {
    openSetup();
    for (const auto& [key, value] : ints) engine().prefs().setInt(key, value);
    for (const auto& [key, value] : strings) engine().prefs().setString(key, value);
    load("MultiplayerLevel_" + std::to_string(level));
  }

  brindle::MultiplayerManager* manager() { return driver().get<brindle::MultiplayerManager>(); }
  brindle::HandleWinSituation* result() { return driver().get<brindle::HandleWinSituation>(); }
  brindle::PlayerController* slot(int s) { return manager()->playerControllers.at(static_cast<std::size_t>(s)).get(); }
  eng::GameObject& creature(int s) { return slot(s)->gameObject(); }
  eng::GameObject* marker(int s) { return creature(s).transform().children().front(); }

  // The slots whose controllers are switched on, in slot order.
  std::vector<int> switchedOn() {
    std::vector<int> on;
    for (int s = 0; s < 4; ++s)
      if (slot(s)->enabled() && creature(s).activeInHierarchy()) on.push_back(s);
    return on;
  }

  // W down and up in one frame: a shot of force 0 that still hands the turn on.
  void passTurn() {
    driver().keyDown(eng::Key::W);
    driver().keyUp(eng::Key::W);
    driver().step();
  }

  // Pointer up and right of the creature, W held: a real shot.
  void shoot(int s, double holdSeconds = 0.6) {
    eng::Camera* camera = eng::Camera::main();
    const eng::Vec3 at = camera->worldToScreenPoint(creature(s).transform().position());
    driver().pointer({at.x + 120, at.y + 160});
    driver().step(3);
    driver().keyDown(eng::Key::W);
    driver().stepSeconds(holdSeconds);
    driver().keyUp(eng::Key::W);
    driver().step();
  }

  eng::Vec2 centreOf(const eng::GameObject& object) {
    auto placement = eng::placementOf(object, engine().screenWidth(), engine().screenHeight());
    EXPECT_TRUE(placement.has_value()) << object.name;
    eng::UiRect r = placement ? placement->screen() : eng::UiRect{};
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void click(const std::string& path) {
    eng::GameObject* object = engine().find(path);
    ASSERT_NE(object, nullptr) << path;
    driver().click(centreOf(*object));
    driver().step();
  }

  bool logged(std::string_view line) { return level_test::logCount(engine().log(), line) > 0; }
};

}  // namespace multiplayer_test
