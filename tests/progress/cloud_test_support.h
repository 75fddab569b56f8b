#pragma once
// Cloud-save runs: a headless game whose game service is the local stand-in, the toasts of
// the start screen, and a win on demand.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../level/level_test_support.h"
#include "frontend/option.h"
#include "level/player_collider.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/services/game_service.h"
#include "platform/services/local_game_service.h"
#include "platform/ui/text.h"
#include "progress/play_game_services.h"
#include "progress/save_load_manager.h"

namespace cloud_test {

// The toasts the start screen's options show, in order: each is taken (and the toast text
// cleared) after every frame, so toasts of later frames are told apart.
class Toasts {
 public:
  explicit Toasts(level_test::GameRun& run) : run_(run) {}
  brindle::Option& options() const { return *run_.engine().findObjectOfType<brindle::Option>(); }
  // Takes what shows now, then runs the frames.
  std::vector<std::string> over(int frames) {
    take();
    for (int i = 0; i < frames; ++i) {
      run_.driver().step();
      take();
    }
    return std::exchange(seen_, {});
  }

 private:
  void take() {
    eng::Text* text = options().toastText.get();
    if (text && !text->text.empty()) seen_.push_back(std::exchange(text->text, ""));
  }
  level_test::GameRun& run_;
  std::vector<std::string> seen_;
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
