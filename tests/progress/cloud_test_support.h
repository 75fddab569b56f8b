#pragma once
// Cloud-save runs: a headless game whose game service is the local stand-in, the options
// screen seen through what it shows, and a win on demand.
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/option.h"
#include "level/player_collider.h"
#include "../level/level_test_support.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/services/game_service.h"
#include "platform/services/local_game_service.h"
#include "platform/ui/text.h"
#include "progress/play_game_services.h"
#include "progress/save_load_manager.h"

namespace cloud_test {

// The game's options screen added to a running scene, with its saved-time text, seen
// through what it logs: each toast ("Option: toast TEXT") and each look it is put in.
class OptionsScreenView {
 public:
  explicit OptionsScreenView(eng::Engine& engine) : engine_(engine) {
    eng::GameObject* object = engine.createObject("Options");
    option_ = object->AddComponent<brindle::Option>();
    option_->savedTime = engine.createObject("SavedTime", object)->AddComponent<eng::Text>();
  }
  brindle::Option* operator->() { return option_; }

  // Forgets what was shown so far.
  void clear() { from_ = engine_.log().lines().size(); }
  std::vector<std::string> toasts() const {
    std::vector<std::string> shown;
    const std::string prefix = "Option: toast ";
    for (const std::string& line : since())
      if (line.rfind(prefix, 0) == 0) shown.push_back(line.substr(prefix.size()));
    return shown;
  }
  std::vector<bool> looks() const {
    std::vector<bool> shown;
    for (const std::string& line : since()) {
      if (line == "LogIN---------------------") shown.push_back(true);
      if (line == "LogOUT-------------------") shown.push_back(false);
    }
    return shown;
  }

 private:
  std::vector<std::string> since() const {
    const auto& lines = engine_.log().lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from_, lines.size())), lines.end()};
  }
  eng::Engine& engine_;
  brindle::Option* option_ = nullptr;
  std::size_t from_ = 0;
};

inline eng::LocalGameService& localService() { return dynamic_cast<eng::LocalGameService&>(eng::gameService()); }

inline brindle::PlayGameServices& service() { return *brindle::PlayGameServices::playGameServices.get(); }
inline brindle::SaveLoadManager& saves() { return *brindle::SaveLoadManager::saveLoadManager.get(); }

// Puts the creature at rest inside the finish and runs the frames the win needs.
inline void win(level_test::GameRun& run) {
  auto* body = run.engine().findObjectOfType<brindle::PlayerCollider>();
  eng::BoxCollider2D* finish = body->finishCollider.get();
  eng::Vec3 at = finish->transform().position();
  body->transform().setPosition({at.x + finish->offset.x, at.y + finish->offset.y, 0});
  if (auto* rigidbody = body->playerRigb.get()) {
    rigidbody->gravityScale = 0;
    rigidbody->setVelocity({0, 0});
  }
  run.driver().step(3);
}

inline std::filesystem::path fixtureScene(const char* name) {
  return std::filesystem::path(BRINDLE_TEST_FIXTURES) / "scenes" / name;
}

}  // namespace cloud_test
