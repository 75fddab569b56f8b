#pragma once
// Cloud-save runs: a headless game whose game service is the local stand-in, a stand-in
// for the options screen that records what it is told, and a win on demand.
#include <filesystem>
#include <string>
#include <vector>

#include "level/player_collider.h"
#include "../level/level_test_support.h"
#include "platform/core/kind_registry.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/services/game_service.h"
#include "platform/services/local_game_service.h"
#include "platform/ui/text.h"
#include "progress/play_game_services.h"
#include "progress/save_load_manager.h"

namespace cloud_test {

// What the cloud save expects of the options screen, and nothing else.
class OptionsRecorder : public eng::Component {
 public:
  std::vector<std::string> toasts;
  std::vector<bool> looks;
  eng::Ref<eng::Text> savedTime;
  void ToastMessage(std::string message) { toasts.push_back(std::move(message)); }
  void GooglePlayLoginButton(bool signedIn) { looks.push_back(signedIn); }
};

inline void describeOptionsRecorder(eng::Kind<OptionsRecorder>& k) {
  k.field("savedTime", &OptionsRecorder::savedTime);
  k.op("ToastMessage", &OptionsRecorder::ToastMessage);
  k.op("GooglePlayLoginButton", &OptionsRecorder::GooglePlayLoginButton);
}

// Registered under the options screen's kind name unless the game brings its own.
inline bool optionsRecorderRegistered() {
  static const bool registered = [] {
    auto& registry = eng::KindRegistry::instance();
    if (registry.find("Option")) return false;
    return registry.add<OptionsRecorder>("Option", &describeOptionsRecorder);
  }();
  return registered;
}

// Adds the recorder, with a savedTime text, to the running scene.
inline OptionsRecorder* addOptionsScreen(eng::Engine& engine) {
  if (!optionsRecorderRegistered()) return nullptr;
  eng::GameObject* object = engine.createObject("Options");
  auto* options = object->AddComponent<OptionsRecorder>();
  eng::GameObject* label = engine.createObject("SavedTime", object);
  options->savedTime = label->AddComponent<eng::Text>();
  return options;
}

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
